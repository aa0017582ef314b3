#pragma once
// The main window: the board, the sample box and the controls, and the
// handlers that the controls and the mouse call.

#include "platform/desktop/Forms.h"

class TForm1 : public TForm {
public:
    // Builds the window and runs the start-up: screen test, seeding, work
    // images, image set, window bounds and frame, first game.
    explicit TForm1(TObject* Owner);

    TButton* Button1;        // "Bir Önceki"
    TButton* Button2;        // "Bir Sonraki"
    TButton* Button3;        // "Görüntüyü tazele"
    TButton* Button4;        // "Rasgele"
    TCheckBox* CheckBox1;    // "Sessiz"
    TButton* Button5;        // "Bilgisayar yerleştirsin"
    TButton* Button6;        // "HEPSİNİ bilgsayar yerleştirsin"
    TGroupBox* GroupBox1;    // "Font Tipi"
    TRadioButton* RadioButton1; // "Arial"
    TRadioButton* RadioButton2; // "Times"
    TGroupBox* GroupBox2;    // "Nesne Tipi"
    TRadioButton* RadioButton3; // "Resim"
    TRadioButton* RadioButton4; // "Harf"
    TButton* Button7;        // hidden diagnostics
    TButton* Button8;        // "Program hakkında"
    TCheckBox* CheckBox2;    // "Rasgele" arrangement

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void Button5Click(TObject* Sender);
    void Button6Click(TObject* Sender);
    void Button7Click(TObject* Sender);
    void Button8Click(TObject* Sender);
    void CheckBox1Click(TObject* Sender);
    void CheckBox2Click(TObject* Sender);
    void RadioButton1Click(TObject* Sender);
    void RadioButton2Click(TObject* Sender);
    void RadioButton3Click(TObject* Sender);
    void RadioButton4Click(TObject* Sender);
    void FormPaint(TObject* Sender);
    void Form1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Form1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Form1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

private:
    // The window as it is described before start-up changes it: properties,
    // controls with their initial states, then the handlers bound.
    void BuildFromDescription();
};

extern TForm1* Form1;

// The narrowest screen the window fits on.
constexpr int MinimumScreenWidth = 1024;

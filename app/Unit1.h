#pragma once
// The main window: the board, the sample box and the controls. The window
// holds the game being played between events; each of its handlers, bound
// to a control or to the window's own events, is one call of a command
// named for what it does.

#include "app/GameSession.h"
#include "app/PlayerSettings.h"
#include "platform/desktop/Forms.h"

#include <map>
#include <string>
#include <string_view>

class TForm1 : public TForm {
public:
    // Builds the window and runs the start-up: screen test, seeding, image
    // set, window bounds and frame, first game.
    explicit TForm1(TObject* Owner);

    // The controls, in tab order; the binding table in Unit1.cpp gives each
    // its name in the window's description ("Button1" ...), its caption,
    // bounds, tab order and handler.
    TButton* PreviousObjectButton;     // "Bir Önceki"
    TButton* NextObjectButton;         // "Bir Sonraki"
    TButton* RefreshButton;            // "Görüntüyü tazele"
    TButton* RandomObjectButton;       // "Rasgele"
    TCheckBox* SilentCheckBox;         // "Sessiz"
    TButton* ComputerPlacesButton;     // "Bilgisayar yerleştirsin"
    TButton* ComputerPlacesAllButton;  // "HEPSİNİ bilgsayar yerleştirsin"
    TGroupBox* TypefaceGroup;          // "Font Tipi"
    TRadioButton* ArialRadioButton;    // "Arial"
    TRadioButton* TimesRadioButton;    // "Times"
    TGroupBox* ObjectTypeGroup;        // "Nesne Tipi"
    TRadioButton* PicturesRadioButton; // "Resim"
    TRadioButton* LettersRadioButton;  // "Harf"
    TButton* DiagnosticsButton;        // hidden
    TButton* AboutButton;              // "Program hakkında"
    TCheckBox* ShuffleCheckBox;        // "Rasgele": the board's arrangement

    // The control of that name in the window's description; nullptr for a
    // name it does not have.
    TControl* ControlNamed(std::string_view name) const;

    // The handlers, by the names the controls and the window's events are
    // bound by.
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
    void FormKeyDown(TObject* Sender, unsigned short& Key, TShiftState Shift);
    void FormFocusChange(TObject* Sender);
    void FormClose(TObject* Sender);

    // The game being played, from the first game on.
    GameSession& Session() { return session_; }
    const GameSession& Session() const { return session_; }

private:
    using Handler = void (TForm1::*)(TObject* Sender);
    struct Bounds {
        int left, top, width, height;
    };

    // The window as it is described before start-up changes it: properties,
    // controls with their initial states, then the handlers bound.
    void BuildFromDescription();
    // Makes one control of the binding table: placed in its parent with its
    // caption, bounds and tab order, known by its name, and its clicks bound
    // to the handler (none for a group box).
    template <class Control>
    void Bind(const char* name, Control*& control, TWinControl* parent, const std::string& caption,
              Bounds bounds, int tabOrder, Handler onClick);
    // The player's settings that start-up takes: the options and the
    // controls that show them.
    void ApplySettings(const PlayerSettings& settings);
    // The frame and the window state the settings ask for.
    void ApplyWindowSettings(const PlayerSettings& settings);

    GameSession session_;
    std::map<std::string, TControl*, std::less<>> controlsByName_;
};

extern TForm1* Form1;

// The narrowest screen the window fits on.
constexpr int MinimumScreenWidth = 1024;

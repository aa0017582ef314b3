#pragma once
// A small window for the layer's tests: it asks for the outer size and the
// dialog frame that the program's main window asks for, and nothing else.

#include "platform/desktop/Forms.h"

class DemoForm : public TForm {
public:
    static constexpr int OuterWidth = 850;
    static constexpr int OuterHeight = 580;
    static constexpr int ExpectedClientWidth = 844;
    static constexpr int ExpectedClientHeight = 552;
    static constexpr int RequestedLeft = 50;
    static constexpr int RequestedTop = 50;

    explicit DemoForm(TObject* owner = Application) : TForm(owner)
    {
        SetCaption("Deneme");
        SetLeft(RequestedLeft);
        SetTop(RequestedTop);
        SetWidth(OuterWidth);
        SetHeight(OuterHeight);
        SetBorderStyle(TBorderStyle::bsDialog);
    }
};

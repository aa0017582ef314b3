// The offering handlers: a random object, the previous and the next one, and
// the typeface of the letter samples.

#include "app/Unit1.h"

#include "platform/desktop/Random.h"

void TForm1::ShowOffer(const SampleRow& row)
{
    painter.DrawSampleRow(row);
    painter.ShowSample(game);
    sampleRowTexts_ = row;
    UpdateAccessibility();
}

void TForm1::OfferRandomObject()
{
    if (const std::optional<SampleRow> row = game.OfferRandomObject(RandomBelow))
        ShowOffer(*row);
}

void TForm1::Button4Click(TObject*)
{
    OfferRandomObject();
}

void TForm1::Button1Click(TObject*)
{
    ShowOffer(game.OfferPreviousObject(RandomBelow));
}

void TForm1::Button2Click(TObject*)
{
    ShowOffer(game.OfferNextObject(RandomBelow));
}

void TForm1::RadioButton1Click(TObject*)
{
    ShowOffer(game.ChooseTypeface(true));
    RememberSettings();
}

void TForm1::RadioButton2Click(TObject*)
{
    ShowOffer(game.ChooseTypeface(false));
    RememberSettings();
}

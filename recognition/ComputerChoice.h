#pragma once
// The computer's choice among the candidates, as it compares them one after
// another: the smallest FarkKareToplam wins, the first of equal values.

class ComputerChoice {
public:
    // A candidate has to come below this value to be chosen at all; the
    // invariants of ordinary images stay far below it.
    static constexpr float NoChoiceValue = 1e10f;

    // Strictly smaller than the best so far: an equal value keeps the earlier
    // candidate. A value that is not a number is never smaller.
    void Consider(int row, int column, float farkKareToplam)
    {
        if (farkKareToplam < bestValue_) {
            bestValue_ = farkKareToplam;
            row_ = row;
            column_ = column;
            made_ = true;
        }
    }

    // False when no candidate came below NoChoiceValue.
    bool Made() const { return made_; }
    int Row() const { return row_; }
    int Column() const { return column_; }
    float BestValue() const { return bestValue_; }

private:
    float bestValue_ = NoChoiceValue;
    int row_ = 0;
    int column_ = 0;
    bool made_ = false;
};

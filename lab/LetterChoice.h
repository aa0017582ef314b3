#pragma once
// Which letters make a set of 30 when a teacher gives another number of them.
// The computer measures every candidate letter as make-set measures a set:
// each is drawn in the same poses in the sans typeface (the letters the game
// compares with) and compared with all the other candidates by the game's
// choice rule. Then, one at a time, the candidate whose going leaves the most
// right choices among the rest goes, until 30 are left: with too many
// letters, the teacher's letters go; with too few, the characters offered to
// complete them.

#include "sample/Pose.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct LetterCandidate {
    QString letter;
    bool mayGo = true;
};

struct LeftOutLetter {
    QString letter;
    // Why it went, said of the candidates left when it went: "taken for Е in
    // 17 of 20 samples; И taken for it in 3 of 20 samples"; empty when it was
    // told apart from them in every sample, and went as the last that could.
    std::string reason;
};

struct LetterChoice {
    std::vector<QString> kept;          // in the order of the candidates
    std::vector<LeftOutLetter> leftOut; // in the order they went
    // The kept letters' samples and the right choices among them, as
    // make-set's measurement of the set's Arial letters counts them.
    std::size_t right = 0;
    std::size_t samples = 0;
};

// The steps ChooseLetters reports done: one for each candidate measured and
// one for each that goes.
std::size_t LetterChoiceSteps(std::size_t candidates, int keep);

// Keeps `keep` of the candidates, leaving out only those that may go (at
// least size() - keep of them must). Ties go to the later candidate, so the
// start of an alphabet stays. Throws std::runtime_error when the family lacks
// a letter, naming both. progress, when given, hears the steps done so far.
// The work grows with the square of the candidates (their samples against
// each other), and its memory too: 20 poses of 1000 candidates take 80 MB.
LetterChoice ChooseLetters(const std::vector<LetterCandidate>& candidates, int keep, const QString& sansFamily,
                           const std::vector<Pose>& poses,
                           const std::function<void(std::size_t done)>& progress = {});

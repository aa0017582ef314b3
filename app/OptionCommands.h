#pragma once
// The options the window's check boxes and radio buttons set: the sounds,
// the arrangement of the board, the object type and the typeface of the
// letter samples. Each is remembered for the next runs as soon as it changes.

class GameSession;

// "Sessiz": feedback by sound or by message; nothing is drawn.
void ToggleSound(GameSession& session);
// "Rasgele": the board ordered, or shuffled again as it stands; the game
// goes on.
void ToggleArrangement(GameSession& session);
// "Resim" and "Harf": the object type the player chose, and a new game.
void ChooseObjectType(GameSession& session, bool letters);
// "Arial" and "Times": the letter samples' typeface, the kept pose drawn
// again.
void ChooseTypeface(GameSession& session, bool useArial);

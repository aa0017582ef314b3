#pragma once
// What the platform layer asks of the browser: the functions of its page
// library (PlatformLibrary.js), which draw, place the controls, open the
// boxes, play sounds and tell the page what the program does. Internal to
// the web layer.

#include <cstdint>

extern "C" {

// ------------------------------------------------------------------ text

// The font's own line height and descent, in whole pixels, into the two ints.
void quelvara_font_metrics(const char* family, int pixelSize, int* lineHeightAndDescent);
// How far the text advances the pen, in pixels and their fractions, as the
// browser lays it out.
double quelvara_text_width(const char* family, int pixelSize, const char* text);
// Draws the text on its background into width x height pixels of 24 bits
// (blue, green, red; rows stride bytes apart), its baseline at the row given.
void quelvara_draw_text(const char* family, int pixelSize, const char* text, std::uint32_t textRgb,
                        std::uint32_t backgroundRgb, int baseline, std::uint8_t* pixels, int width, int height,
                        int stride);

// ------------------------------------------------------------ the surface

// Shows what changed on the form's surface since the last call: the drawing
// record (Display.h) over the surface's pixels.
void quelvara_show_surface(const std::uint8_t* surface, int width, int height, int stride,
                           const std::int32_t* record, int recordLength, const char* texts);

// ------------------------------------------------------------ the controls

// Makes an element for a control in its parent (0: the form) and gives its
// number; the kinds are those of ControlKind.
int quelvara_control_create(int kind, int parent);
void quelvara_control_set_caption(int control, const char* caption);
void quelvara_control_set_bounds(int control, int left, int top, int width, int height);
void quelvara_control_set_visible(int control, int visible);
void quelvara_control_set_checked(int control, int checked);
void quelvara_control_set_font(int control, const char* family, int pixelSize);
void quelvara_control_set_tab_order(int control, int tabIndex);
// What screen readers call the control and tell about it.
void quelvara_control_set_accessible(int control, const char* name, const char* description);
void quelvara_control_destroy(int control);

// ------------------------------------------------------------ the form

void quelvara_form_set_caption(const char* caption);
void quelvara_form_set_client_size(int width, int height, std::uint32_t colorRgb);
void quelvara_form_show();

// ------------------------------------------------------------ the program

// Work was posted for the page to run once the running handler has ended.
void quelvara_work_posted();
// The program's form is shown and takes the page's events from now on.
void quelvara_program_running();
// The program has ended; the page says so.
void quelvara_program_ended();
// The screen's width and height in its own pixels.
int quelvara_screen_width();
int quelvara_screen_height();
// The browser's languages, most wanted first, as gettext's LANGUAGE list
// ("en_GB:en:tr"), into at most capacity bytes.
void quelvara_browser_languages(char* into, int capacity);
// The language kept from an earlier choice in the page, into at most
// capacity bytes; empty when there is none or the browser keeps nothing.
void quelvara_remembered_language(char* into, int capacity);
void quelvara_remember_language(const char* language);
// The decimal separator of the browser's language, into at most 8 bytes.
void quelvara_decimal_separator(char* into);
// Plays the WAV bytes, replacing a sound still playing; false when the
// browser cannot play sounds.
int quelvara_play_sound(const std::uint8_t* bytes, int length, const char* key);

// ------------------------------------------------------------ the boxes
// Each shows a box in the page and returns once it is closed; the handler
// that opened it waits meanwhile (Asyncify).

void quelvara_show_box(int kind, const char* title, const char* text, const char* okText);
// The answer, or nothing when the prompt was cancelled: the page writes the
// UTF-8 text into at most capacity bytes and gives its length, -1 when cancelled.
int quelvara_ask_text(const char* title, const char* prompt, const char* defaultText, const char* okText,
                      const char* cancelText, char* answer, int capacity);
}

#pragma once
// The 30 objects of the game: their places in every table, the size of their
// images, and what each one is. The one description of the image set that
// the game, the lab and the image-set generator share.

#include "sample/Pose.h"

#include <array>
#include <string_view>

// An object's ObjectIndex n (0 to 29) names its files and its place in every
// image table: row n / 6, column n % 6.
constexpr int ObjectColumns = 6;
constexpr int ObjectRows = 5;
constexpr int ObjectCount = ObjectRows * ObjectColumns;

constexpr int ObjectRowOf(int objectIndex) { return objectIndex / ObjectColumns; }
constexpr int ObjectColumnOf(int objectIndex) { return objectIndex % ObjectColumns; }
constexpr int ObjectIndexOf(int row, int column) { return row * ObjectColumns + column; }

// Every object image is this size; the game's geometry is built around it.
constexpr int ImageWidth = 100;
constexpr int ImageHeight = 80;
constexpr int ImageCentreX = ImageWidth / 2;
constexpr int ImageCentreY = ImageHeight / 2;
static_assert(ImageCentreX == SourceCentreX && ImageCentreY == SourceCentreY,
              "a pose puts the centre of an object image on the centre of the sample");

// Every image keeps this many pixels of pure white on each side, so a dragged
// object never touches the grid line of the cell it is dropped into.
constexpr int WhiteMargin = 2;

// The objects in ObjectIndex order: which letter, which thing and which emoji
// each one is.
struct ImageSetObject {
    std::string_view letter;    // the upper-case letter, UTF-8
    std::string_view name;      // the Turkish name of the thing pictured, UTF-8
    std::u32string_view emoji;  // the code points of its colour emoji
};

inline constexpr std::array<ImageSetObject, ObjectCount> ImageSetObjects = {{
    {"A", "arı", U"\U0001F41D"},          // honeybee
    {"B", "balık", U"\U0001F41F"},        // fish
    {"C", "civciv", U"\U0001F424"},       // baby chick
    {"Ç", "çiçek", U"\U0001F337"},        // tulip
    {"D", "davul", U"\U0001F941"},        // drum
    {"E", "elma", U"\U0001F34E"},         // red apple
    {"F", "fil", U"\U0001F418"},          // elephant
    {"G", "gemi", U"\U0001F6A2"},         // ship
    {"Ğ", "dağ", U"\U000026F0\U0000FE0F"}, // mountain
    {"H", "horoz", U"\U0001F413"},        // rooster
    {"I", "ıspanak", U"\U0001F96C"},      // leafy green
    {"İ", "inek", U"\U0001F404"},         // cow
    {"J", "jeton", U"\U0001FA99"},        // coin
    {"K", "kedi", U"\U0001F408"},         // cat
    {"L", "limon", U"\U0001F34B"},        // lemon
    {"M", "muz", U"\U0001F34C"},          // banana
    {"N", "nota", U"\U0001F3B5"},         // musical note
    {"O", "otobüs", U"\U0001F68C"},       // bus
    {"Ö", "ördek", U"\U0001F986"},        // duck
    {"P", "penguen", U"\U0001F427"},      // penguin
    {"R", "roket", U"\U0001F680"},        // rocket
    {"S", "salyangoz", U"\U0001F40C"},    // snail
    {"Ş", "şemsiye", U"\U00002602\U0000FE0F"}, // umbrella
    {"T", "tavşan", U"\U0001F407"},       // rabbit
    {"U", "uçak", U"\U00002708\U0000FE0F"}, // aeroplane
    {"Ü", "üzüm", U"\U0001F347"},         // grapes
    {"V", "vazo", U"\U0001F3FA"},         // amphora
    {"Y", "yıldız", U"\U00002B50"},       // star
    {"Z", "zürafa", U"\U0001F992"},       // giraffe
    {"W", "waffle", U"\U0001F9C7"},       // waffle
}};

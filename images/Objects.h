#pragma once
// The 30 objects of the game: their places in every table, the size of their
// images, and what each one is. The one description of the image set that
// the game, the lab and the image-set generator share.

#include "platform/graphics/Translation.h"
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
    std::string_view name;      // the Turkish name of the thing pictured, UTF-8;
                                // Translate("Objects", name) gives it in the language in use
    std::u32string_view emoji;  // the code points of its colour emoji
};

inline constexpr std::array<ImageSetObject, ObjectCount> ImageSetObjects = {{
    {"A", Translatable("Objects", "arı"), U"\U0001F41D"},               // honeybee
    {"B", Translatable("Objects", "balık"), U"\U0001F41F"},             // fish
    {"C", Translatable("Objects", "civciv"), U"\U0001F424"},            // baby chick
    {"Ç", Translatable("Objects", "çiçek"), U"\U0001F337"},             // tulip
    {"D", Translatable("Objects", "davul"), U"\U0001F941"},             // drum
    {"E", Translatable("Objects", "elma"), U"\U0001F34E"},              // red apple
    {"F", Translatable("Objects", "fil"), U"\U0001F418"},               // elephant
    {"G", Translatable("Objects", "gemi"), U"\U0001F6A2"},              // ship
    {"Ğ", Translatable("Objects", "dağ"), U"\U000026F0\U0000FE0F"},     // mountain
    {"H", Translatable("Objects", "horoz"), U"\U0001F413"},             // rooster
    {"I", Translatable("Objects", "ıspanak"), U"\U0001F96C"},           // leafy green
    {"İ", Translatable("Objects", "inek"), U"\U0001F404"},              // cow
    {"J", Translatable("Objects", "jeton"), U"\U0001FA99"},             // coin
    {"K", Translatable("Objects", "kedi"), U"\U0001F408"},              // cat
    {"L", Translatable("Objects", "limon"), U"\U0001F34B"},             // lemon
    {"M", Translatable("Objects", "muz"), U"\U0001F34C"},               // banana
    {"N", Translatable("Objects", "nota"), U"\U0001F3B5"},              // musical note
    {"O", Translatable("Objects", "otobüs"), U"\U0001F68C"},            // bus
    {"Ö", Translatable("Objects", "ördek"), U"\U0001F986"},             // duck
    {"P", Translatable("Objects", "penguen"), U"\U0001F427"},           // penguin
    {"R", Translatable("Objects", "roket"), U"\U0001F680"},             // rocket
    {"S", Translatable("Objects", "salyangoz"), U"\U0001F40C"},         // snail
    {"Ş", Translatable("Objects", "şemsiye"), U"\U00002602\U0000FE0F"}, // umbrella
    {"T", Translatable("Objects", "tavşan"), U"\U0001F407"},            // rabbit
    {"U", Translatable("Objects", "uçak"), U"\U00002708\U0000FE0F"},    // aeroplane
    {"Ü", Translatable("Objects", "üzüm"), U"\U0001F347"},              // grapes
    {"V", Translatable("Objects", "vazo"), U"\U0001F3FA"},              // amphora
    {"Y", Translatable("Objects", "yıldız"), U"\U00002B50"},            // star
    {"Z", Translatable("Objects", "zürafa"), U"\U0001F992"},            // giraffe
    {"W", Translatable("Objects", "waffle"), U"\U0001F9C7"},            // waffle
}};

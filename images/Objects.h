#pragma once
// The 30 objects of the game and the size of their images.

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

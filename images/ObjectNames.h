#pragma once
// What the objects of an image set are called: each object's letter and the
// name of the thing its picture shows. The shipped set's come from its table;
// a set made by quelvara-lab make-set carries its own in a small text file,
// which the lab's reports and the game read.

#include "images/Objects.h"

#include <array>
#include <string>

struct ObjectName {
    std::string letter; // UTF-8
    std::string name;   // UTF-8
};

using ObjectNames = std::array<ObjectName, ObjectCount>;

// The names file of a set: one line per object in ObjectIndex order, its
// letter and its name separated by a tab.
inline constexpr const char* ObjectNamesFile = "nesneler.txt";

ObjectNames ShippedObjectNames();

// The names file's text for the names.
std::string EncodeObjectNames(const ObjectNames& names);

// The names of the set in the directory: its names file when it has one,
// else the shipped table. Raises Exception, naming the file, when the file is
// there but is not a regular file, cannot be read or does not hold one line
// with a letter and a name per object.
ObjectNames ReadObjectNames(const std::string& directory);

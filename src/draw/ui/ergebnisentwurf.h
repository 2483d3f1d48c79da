#pragma once

#include "draw/logic/tischdatei.h"

#include <array>
#include <span>

// Where a table sits in the window design and the names of its controls.
struct TischEntwurf {
    const char* panel;
    const char* bild;
    std::array<const char*, kPlaetzeJeTisch> labels; // TL, TC, TR, BL, BC, BR
    const char* titel;                               // caption label, or nullptr
    int x;
    int y;
};

struct FensterEntwurf {
    const char* klasse;
    Tischanzahl tische;
    const char* caption;
    std::span<const TischEntwurf> tischEntwurf;
    int namensPixel;  // pixel height of the name font at design size
    int leistenHoehe; // the bottom bar
    bool behaelter;   // the tables sit in the container Panel2 and the pictures carry the numbers
};

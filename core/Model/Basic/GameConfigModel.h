#pragma once

namespace Model::Basic {

// The player's settings.
class GameConfigModel {
public:
    static int SOUNDON;
    static int MUSICON;
    static bool FIRSTSTART;
    static int CONFIRMATIONPOPUPS;
};

}  // namespace Model::Basic

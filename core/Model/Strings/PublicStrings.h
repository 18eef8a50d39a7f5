#pragma once
#include <string>

namespace Model::Strings {

// Store and home-page links, opened by the store-link operations.
class PublicStrings {
public:
    static inline const std::string HOMEPAGE = "https://vexmoor.example.org/";
    static inline const std::string STORE_ANDROID = "https://play.google.com/store/apps/developer?id=Vexmoor+Games";
    static inline const std::string GAME_ANDROID = "https://play.google.com/store/apps/details?id=org.example.vexmoor";
    static inline const std::string STORE_IOS = "https://apps.apple.com/developer/vexmoor-games/id0000000000";
    static inline const std::string GAME_IOS = "itms-apps://itunes.apple.com/app/id0000000001?action=write-review";
    static inline const std::string STORE_STEAM = "https://store.steampowered.com/developer/vexmoor";
    static inline const std::string GAME_STEAM = "https://store.steampowered.com/app/0000000/Vexmoor/";
};

}  // namespace Model::Strings

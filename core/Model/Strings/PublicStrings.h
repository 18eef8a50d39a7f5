#pragma once
#include <string>

namespace Model::Strings {

// Store and home-page links, opened by the store-link operations. Placeholders on our own
// domain until the game has its store pages.
class PublicStrings {
public:
    static inline const std::string HOMEPAGE = "https://vexmoor.example.org/";
    static inline const std::string STORE_ANDROID = "https://vexmoor.example.org/store/phone/publisher";
    static inline const std::string GAME_ANDROID = "https://vexmoor.example.org/store/phone/game";
    static inline const std::string STORE_IOS = "https://vexmoor.example.org/store/tablet/publisher";
    static inline const std::string GAME_IOS = "https://vexmoor.example.org/store/tablet/game";
    static inline const std::string STORE_STEAM = "https://vexmoor.example.org/store/desktop/publisher";
    static inline const std::string GAME_STEAM = "https://vexmoor.example.org/store/desktop/game";
};

}  // namespace Model::Strings

/*
 * Defines four transporter behaviours, valued 0 to 3, and the names that ToName and ParseName use
 * for them.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class TransporterBehaviourType : int {
    COAST_DEPLOY = 0,
    INLAND_DEPLOY = 1,
    BASE_DEPLOY = 2,
    // Kept apart from COAST_DEPLOY (0) by number, so a test for both coast behaviours must name
    // both values.
    COAST_STAY = 3,
};

template <>
struct EnumInfo<TransporterBehaviourType> {
    using Entry = EnumEntry<TransporterBehaviourType>;
    static constexpr std::string_view typeName = "TransporterBehaviourType";
    static constexpr std::array<Entry, 4> members{{
        Entry{TransporterBehaviourType::COAST_DEPLOY, "COAST_DEPLOY"},
        Entry{TransporterBehaviourType::INLAND_DEPLOY, "INLAND_DEPLOY"},
        Entry{TransporterBehaviourType::BASE_DEPLOY, "BASE_DEPLOY"},
        Entry{TransporterBehaviourType::COAST_STAY, "COAST_STAY"},
    }};
};

}  // namespace Model::Enum

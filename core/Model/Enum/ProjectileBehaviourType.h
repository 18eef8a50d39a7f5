/*
 * Numbers ten projectile behaviours and pairs them with names for ToName and ParseName.
 */
#pragma once
#include "core/Model/Enum/EnumInfo.h"

namespace Model::Enum {

enum class ProjectileBehaviourType : int {
    NONE = 0,
    SIMPLE = 1,
    INSTANT = 2,
    SALVE = 3,
    ELECTRIC_CHAIN = 4,
    // The behaviours are separate alternatives, not flags. A comparison with BLASTRADIUS matches 5
    // alone and not the combined members 7, 8 and 9, which need their own cases.
    BLASTRADIUS = 5,
    CLUSTER = 6,
    CLUSTER_BLASTRADIUS = 7,
    PERFORMANCE_BLASTRADIUS = 8,
    PERFORMANCE_CLUSTER_BLASTRADIUS = 9,
};

template <>
struct EnumInfo<ProjectileBehaviourType> {
    using Entry = EnumEntry<ProjectileBehaviourType>;
    static constexpr std::string_view typeName = "ProjectileBehaviourType";
    // ParseName compares lengths first, so "CLUSTER" (7 characters) cannot match the longer
    // CLUSTER_BLASTRADIUS.
    static constexpr std::array<Entry, 10> members{{
        Entry{ProjectileBehaviourType::NONE, "NONE"},
        Entry{ProjectileBehaviourType::SIMPLE, "SIMPLE"},
        Entry{ProjectileBehaviourType::INSTANT, "INSTANT"},
        Entry{ProjectileBehaviourType::SALVE, "SALVE"},
        Entry{ProjectileBehaviourType::ELECTRIC_CHAIN, "ELECTRIC_CHAIN"},
        Entry{ProjectileBehaviourType::BLASTRADIUS, "BLASTRADIUS"},
        Entry{ProjectileBehaviourType::CLUSTER, "CLUSTER"},
        Entry{ProjectileBehaviourType::CLUSTER_BLASTRADIUS, "CLUSTER_BLASTRADIUS"},
        Entry{ProjectileBehaviourType::PERFORMANCE_BLASTRADIUS, "PERFORMANCE_BLASTRADIUS"},
        Entry{ProjectileBehaviourType::PERFORMANCE_CLUSTER_BLASTRADIUS, "PERFORMANCE_CLUSTER_BLASTRADIUS"},
    }};
};

}  // namespace Model::Enum

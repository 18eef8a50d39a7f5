#pragma once
#include <memory>
#include <vector>

#include "combat/Extension/BattleExtension.h"
#include "core/Model/Basic/ProjectileModel.h"
#include "core/Model/Library/TemplateId.h"
#include "core/Model/Strings/SceneTransforms.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

namespace bench {

using engine::Component;
using engine::Ref;
using engine::Routine;
using engine::Transform;

constexpr int kShots = 300;

// Keeps the sky full: fires salvos at the closest target of each gun until 300 shots fly. Each
// gun chooses its target twice a second, as a turret does between its weapon passes.
class SalvoDriver : public Component {
public:
    std::vector<Transform*> guns;
    std::vector<Ref<Transform>> targets;
    void Update() override {
        targets.resize(guns.size());
        if (++frame % 30 == 1)
            for (std::size_t g = 0; g < guns.size(); ++g)
                targets[g] = Extension::BattleExtension::GetClosestEnemy(guns[g]->position(), Model::Enum::DefenseType::ANTI_ALL);
        Transform* shots = Model::Strings::SceneTransforms::PROJECTILES();
        // Shots still to come from running salvos count as flying.
        int n = shots->childCount() + pending;
        for (std::size_t g = 0; n < kShots; g = (g + 1) % guns.size()) {
            auto w = std::make_shared<Model::Basic::ProjectileModel>();
            const int kind = static_cast<int>(next++ % 10);
            w->projectileTemplate = kind < 8 ? TemplateId::PROJECTILE_CANNON : TemplateId::PROJECTILE_MISSILE_GREY;
            w->projectileBehaviourType = kind < 7 ? Model::Enum::ProjectileBehaviourType::SIMPLE
                                                  : Model::Enum::ProjectileBehaviourType::PERFORMANCE_BLASTRADIUS;
            w->isHoming = kind >= 8;
            w->damageType = Model::Enum::ProjectileDamageType::USER_ONLY_NME;
            w->fireSpot = guns[g];
            w->pitch = guns[g]->parent();
            w->target = targets[g];
            w->shotByEnemy = true;
            w->dispersion = 0.5f;
            w->speed = 8;
            w->range = 40;
            w->splash = 3;
            w->dmg = 1;
            w->salves = 3;
            w->salveInterval = 0.05f;
            StartCoroutine(Salvo(w));
            ++salvos;
            n += w->salves;
        }
    }
    Routine Salvo(std::shared_ptr<Model::Basic::ProjectileModel> w) {
        pending += w->salves - 1;  // the first shot leaves at once
        co_await StartCoroutine(Extension::BattleExtension::Fire(w));
        pending -= w->salves - 1;
    }
    unsigned next = 0;
    unsigned frame = 0;
    int pending = 0;
    long salvos = 0;
};

}  // namespace bench

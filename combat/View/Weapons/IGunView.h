#pragma once
#include <memory>

namespace Model::Basic {
class ProjectileModel;
}

namespace View::Weapons {

// A gun visual on a turret template. The turret view stops all of them at the start of each
// weapon pass and starts them when it fires while powered.
class IGunView {
public:
    virtual ~IGunView() = default;
    virtual void StartFire(const std::shared_ptr<Model::Basic::ProjectileModel>& proj) = 0;
    virtual void StopFire() = 0;
};

}  // namespace View::Weapons

#pragma once
#include <memory>

namespace engine {

// Shared liveness flag of an engine object. Handles keep the flag, never the object, so a
// handle can always ask whether its object still exists.
struct LifeToken {
    bool alive = true;
};

// Base of everything that can be destroyed and referred to by a weak handle.
class Object {
public:
    Object() : token_(std::make_shared<LifeToken>()) {}
    // A copy is a new object with a life of its own.
    Object(const Object&) : token_(std::make_shared<LifeToken>()) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { token_->alive = false; }

    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
    bool alive() const { return token_->alive; }
    // Called by the world when the object is torn down; handles read null from then on.
    void MarkDead() { token_->alive = false; }

private:
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine

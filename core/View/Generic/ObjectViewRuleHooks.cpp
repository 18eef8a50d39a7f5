/*
 * Installs the view hooks during static initialisation, through a constant whose initialiser calls
 * the public Install.
 */
#include "core/View/Generic/ObjectViewRuleHooks.h"

#include "core/Extension/GameExtension.h"

namespace View::Generic {

void ObjectViewRuleHooks::Install() { Extension::GameExtension::InstallViewHooks(); }

namespace {
const bool installed = [] {
    ObjectViewRuleHooks::Install();
    return true;
}();
}  // namespace

}  // namespace View::Generic

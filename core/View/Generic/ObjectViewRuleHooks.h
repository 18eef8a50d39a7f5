#pragma once

namespace View::Generic {

// Hands the map-object view base the rule library's click test and destruction effect when the
// core library loads. Its static initialiser must run after ObjectView's own statics, which
// would otherwise clear the hooks again: this file links after ObjectView.cpp (sources are
// taken in name order). Start-up code may call Install again; that is harmless.
class ObjectViewRuleHooks {
public:
    static void Install();
};

}  // namespace View::Generic

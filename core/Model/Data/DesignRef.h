#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/Model/Data/DesignAsset.h"

namespace Model::Data {

// Loads a referenced asset; defined in DesignReader.cpp so this header needs no JSON.
std::shared_ptr<const DesignAsset> ResolveDesignReference(DesignAssetId id, const std::string& context);
// Logs that a reference named an asset of another class.
void ReportDesignClassMismatch(const std::string& context, const std::string& idName, std::string_view found,
                               std::string_view expected);

// A reference from one design asset to another, by id. It resolves on first use and keeps the
// asset, so a list shared by many models loads each element once; an empty reference, an asset
// that cannot be loaded or one of another class reads as null (the failure is logged once).
template <class T>
class DesignRef {
public:
    DesignRef() = default;
    DesignRef(DesignAssetId id, std::string idName, std::string context)
        : hasId_(true), id_(id), idName_(std::move(idName)), context_(std::move(context)) {}
    // An asset made in code (a wave built at run time, test data).
    explicit DesignRef(std::shared_ptr<const T> asset) : asset_(std::move(asset)), resolved_(true) {}

    const T* get() const { return shared().get(); }
    const std::shared_ptr<const T>& shared() const {
        if (!resolved_) {
            resolved_ = true;
            if (hasId_) {
                auto any = ResolveDesignReference(id_, context_);
                asset_ = std::dynamic_pointer_cast<const T>(any);
                if (any && !asset_) ReportDesignClassMismatch(context_, idName_, any->ClassName(), T::kClassName);
            }
        }
        return asset_;
    }
    const T* operator->() const { return get(); }
    const T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // True when the reference names no asset (left empty in the data).
    bool empty() const { return !hasId_ && !asset_; }
    const std::string& idName() const { return idName_; }

private:
    bool hasId_ = false;
    DesignAssetId id_{};
    std::string idName_;
    std::string context_;
    mutable std::shared_ptr<const T> asset_;
    mutable bool resolved_ = false;
};

}  // namespace Model::Data

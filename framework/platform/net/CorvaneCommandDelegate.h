#pragma once

#include "framework/platform/net/CorvaneNetData.h"

namespace keepsake {

/// Decodes the payloads of replies. This base knows the framework's own commands; a game derives from it and installs
/// itself as `Delegate`. With none installed, a reply still succeeds but is not decoded.
class CorvaneCommandDelegate : public Object {
public:
    static inline Ref<CorvaneCommandDelegate> Delegate;

    /// Fills `request.ResponseData` from the reply's payload.
    virtual void ExecuteCommand(CorvaneNetData& request, std::string_view payload);
    virtual void AddCommand(const CorvaneNetDataPtr& request);
    /// After the callback of a request that failed.
    virtual void ErrorCommand(const CorvaneNetData& /*request*/) {}

    // For a socket transport.
    virtual void UpdateDataToServer(const std::any& /*model*/, bool /*toServer*/) {}
    virtual CorvaneNetDataPtr CreateCorvaneNetData(std::string_view /*eventName*/, std::string_view /*data*/) {
        return nullptr;
    }
};

}  // namespace keepsake

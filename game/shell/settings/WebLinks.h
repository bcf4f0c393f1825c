#pragma once

#include <string>

#include "runtime/core/Component.h"

namespace keepsake {

/// The game's pages on the web.
///
/// In a layout: `storePage`, and `site`, which holds the legal pages.
class WebLinks final : public Component {
public:
    /// The player is not asked for a rating again.
    static void OpenStorePageToRate();
    static void OpenPrivacyPolicy();
    static void OpenTermsOfService();

    void Bind(Binder& layout) override;

private:
    std::string _storePage, _site;
};

}  // namespace keepsake

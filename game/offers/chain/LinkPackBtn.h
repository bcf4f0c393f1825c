#pragma once

#include "engine/scene/Behaviour.h"

namespace keepsake {

/// The home screen's entry to the chained pack, there only while a chain has steps left. It listens while hidden too,
/// so that it comes back with the next chain. It shares its node with the button, whose own action opens the form.
class LinkPackBtn final : public Behaviour {
private:
    void OnCreate() override;
    void OnDestroy() override;
    void Refresh();
};

}  // namespace keepsake

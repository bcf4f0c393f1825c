#pragma once

#include <string>

namespace keepsake {

class Node;

/// A form's share of the gift guide: a pulsing finger on one of its buttons, with a line of text above.
class GiftGuideStep {
public:
    void Show(Node& button, std::string textKey, float textRise);
    bool IsShowing() const { return _isShowing; }
    /// Leaves the guide overlay alone unless it shows this step.
    void Clear();

private:
    bool _isShowing = false;
};

}  // namespace keepsake

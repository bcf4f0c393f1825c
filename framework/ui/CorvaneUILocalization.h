#pragma once

#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

class Label;

/// Keeps a key and its arguments for the label on its node, so that the form can say it again in another language. A
/// text with no arguments needs none of this: a label follows its own `text` key.
///
/// In a layout: `key`, which brings this script with it.
class CorvaneUILocalization final : public Behaviour {
public:
    using Values = std::vector<FormatArg>;

    void Bind(Binder& layout) override;

    const std::string& Key() const { return _key; }
    /// Null when the node has none.
    Label* Text() const;
    std::string GetString() const;

    /// Given no values, these keep the last ones. `SetText` keeps new ones only when it can show them, with a key and
    /// a label; `SetKey` keeps them whatever it has, for a label or key that comes later.
    void SetText(Values values = {});
    void SetKey(std::string key, Values values = {});

private:
    std::string _key;
    Values _values;
};

}  // namespace keepsake

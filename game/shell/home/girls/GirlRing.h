#pragma once

#include <vector>

namespace keepsake {

/// The unlocked girls as the carousel goes round them, at the time this was made.
class GirlRing {
public:
    struct Seat {
        int girlId;
        /// What her card shows.
        int pictureId;
    };

    static GirlRing Current();

    bool IsEmpty() const { return _seats.empty(); }
    /// For any index, also a negative one. Not for an empty ring.
    const Seat& At(int index) const;
    /// -1 for a girl who is not in the ring.
    int IndexOf(int girlId) const;
    /// The girl of the last match if she is still ready, or else the ready one who asks for the least power.
    int StartIndex() const;

private:
    std::vector<Seat> _seats;
};

}  // namespace keepsake

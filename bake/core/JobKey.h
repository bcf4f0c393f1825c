#pragma once

#include <string>
#include <string_view>

namespace keepsake::bake {

/// Names the result of a job by a hash of everything that it is made from. Jobs with equal keys are taken to make
/// equal bytes, so a key must be given every text and number that its job reads.
class JobKey {
public:
    /// Raise `version` whenever a change to the baker's code changes what it makes.
    JobKey(std::string_view baker, int version);

    JobKey& Add(std::string_view bytes);
    JobKey& Add(double number);

    /// Hexadecimal, fit for a file name.
    const std::string& Text() const { return _digest; }

private:
    std::string _digest;
};

}  // namespace keepsake::bake

#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace keepsake {

/// Puts the device in that time zone for as long as it lives.
class TestZone {
public:
    explicit TestZone(const char* zone) {
        if (const char* before = std::getenv("TZ")) _before = before;
        setenv("TZ", zone, 1);
        tzset();
    }
    TestZone(const TestZone&) = delete;
    ~TestZone() {
        _before ? setenv("TZ", _before->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _before;
};

}  // namespace keepsake

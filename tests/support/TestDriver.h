#pragma once

#include <gtest/gtest.h>

#include "tests/driver/Driver.h"

namespace keepsake {

/// The driver for a scenario: a problem that the test has not taken from the log fails it.
class TestDriver : public Driver {
public:
    using Driver::Driver;

    ~TestDriver() {
        for (const std::string& problem : TakeProblems()) ADD_FAILURE() << "Logged: " << problem;
    }
};

}  // namespace keepsake

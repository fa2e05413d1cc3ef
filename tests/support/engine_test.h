#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "playtest/simulation.h"

namespace kv {

/// A test with a running engine, an empty scene and a store in memory.
class EngineTest : public testing::Test, public Simulation {
protected:
    EngineTest() : Simulation({}) {}

    using Simulation::Run;
};

}  // namespace kv

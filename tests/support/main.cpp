/*
 * Runs all linked GoogleTest cases while an Offscreen object lives.
 */
#include "support/Offscreen.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const brix::test::Offscreen application;
    return RUN_ALL_TESTS();
}

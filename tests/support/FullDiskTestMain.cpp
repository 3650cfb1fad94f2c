// The main of the tests that write onto a real full file system: the mount
// namespace comes first, while the process still has one thread.

#include <gtest/gtest.h>

#include "FullDisk.h"

int main(int argc, char** argv) {
    tonalis::testing::EnterPrivateMountNamespace();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// What reading a small results file costs in memory: every allocation of the program is watched
// (this test binary replaces operator new), and the largest one made while reading is checked.

#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

#include "data/ModelData.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace {

size_t gLargest = 0;

}  // namespace

void* operator new(size_t size)
{
    gLargest = std::max(gLargest, size);
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}

namespace {

TEST(ReadAllocation, ASmallFileTakesNoPieceSizedBuffer)
{
    TempDir folder;
    const std::string text = "10.000000,m,3,2.000000,day\r\nTracer\r\n0,0,1,1,0,0,0\r\n1,0.5,0.9,0.8,0,0.1,0.2\r\n\n\r\n";
    WriteTextFile(folder.file("small.ac2"), text);
    ModelData project;
    gLargest = 0;
    ASSERT_TRUE(project.ReadResults(folder.file("small.st1"), folder.path(), nullptr));
    ASSERT_EQ(project.Results.ConstituentResults.size(), 1u);
    EXPECT_LT(gLargest, 64u * 1024) << "a " << text.size() << "-byte file";
}

}  // namespace

#pragma once

#include <gtest/gtest.h>
#include <wx/init.h>

// The library's records look up the program folder, which needs wxWidgets initialised.
class WxEnvironment : public testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(wxInitialize()); }
    void TearDown() override { wxUninitialize(); }
};

inline testing::Environment* const kWxEnvironment = testing::AddGlobalTestEnvironment(new WxEnvironment);

#include "model/Terkep.h"
#include <gtest/gtest.h>
TEST(Terkep, Placeholder) { vod::TerkepAdat a; EXPECT_EQ(a.mezo(0,0).terep, 0); }

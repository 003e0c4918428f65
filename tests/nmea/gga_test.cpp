#include <gtest/gtest.h>

#include "tarvo/tarvo.h"

TEST(Gga, Placeholder) { SUCCEED(); }

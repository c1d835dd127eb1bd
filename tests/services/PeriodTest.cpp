/*
 * Checks that weekly periods turn over at Monday midnight, where one's end is the next one's
 * start, and that their numbers don't fall below 1.
 */
#include <gtest/gtest.h>

#include "services/Period.h"

using namespace std::chrono;
using services::Period;

TEST(Period, TurnsOverAtMondayMidnight) {
  const sys_days monday = 2027y / January / 4;
  // A microsecond before midnight still belongs to period 52.
  EXPECT_EQ(Period::At(monday - 1us).Id, 52);
  EXPECT_EQ(Period::At(monday - 1us).End(), monday);
  EXPECT_EQ(Period::At(monday).Id, 53);
  EXPECT_EQ(Period::At(monday + weeks(5)).End(), monday + weeks(6));
}

TEST(Period, AClockSetYearsBackIsInTheFirstPeriod) {
  EXPECT_EQ(Period::At(sys_days(2001y / January / 1)).Id, 1);
}

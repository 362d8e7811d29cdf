// SPDX-License-Identifier: GPL-3.0-or-later
// The research request and the first-play queue: stored at once, each entry used once.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "base/preference_keys.h"
#include "base/prefs.h"
#include "catalog/object_queues.h"
#include "tests/catalog/catalog_run.h"

namespace {

using catalog::test::CatalogRun;
using Pair = std::pair<int, int>;

class ResearchRequestTest : public CatalogRun {};

// The variables start at 5 so that the -1 pair can only come from take, which writes its outputs
// even when it answers no.
TEST_F(ResearchRequestTest, WithoutARequestTheAnswerIsNo) {
  int no = 5, no2 = 5;
  EXPECT_FALSE(ResearchRequest::take(no, no2));
  EXPECT_EQ(Pair(no, no2), Pair(-1, -1));
}

TEST_F(ResearchRequestTest, ARequestIsStoredAtOnceAndAnsweredOnce) {
  ResearchRequest::set(25, 3);
  {
    // Reads the file afresh, so the values must have reached the disk and not just the running
    // store.
    const eng::PreferenceStore file = reloaded();
    EXPECT_EQ(file.getInt("DICRESEARCHER", 0), 1);
    EXPECT_EQ(Pair(file.getInt("DICRESEARCHNO1", 0), file.getInt("DICRESEARCHNO2", 0)),
              Pair(25, 3));
  }
  int no = 0, no2 = 0;
  EXPECT_TRUE(ResearchRequest::take(no, no2));
  EXPECT_EQ(Pair(no, no2), Pair(25, 3));
  // The odd default tells a stored 0 from a missing key: take resets the flag and does not remove
  // it.
  EXPECT_EQ(reloaded().getInt("DICRESEARCHER", -9), 0);
  EXPECT_FALSE(ResearchRequest::take(no, no2));
  EXPECT_EQ(Pair(no, no2), Pair(-1, -1));
}

// There is one slot, not a queue, and a variant of -1 passes through it unchanged.
TEST_F(ResearchRequestTest, ANewRequestReplacesAnOlderOne) {
  ResearchRequest::set(6, 2);
  ResearchRequest::set(36, -1);
  int no = 0, no2 = 0;
  EXPECT_TRUE(ResearchRequest::take(no, no2));
  EXPECT_EQ(Pair(no, no2), Pair(36, -1));
}

class FirstPlayQueueTest : public CatalogRun {
 protected:
  // Takes entries until the answer is no, then checks that the failed call left both numbers at
  // -1. The queue is empty afterwards.
  std::vector<Pair> drain() {
    std::vector<Pair> taken;
    int no = 0, no2 = 0;
    while (FirstObjects::takeNext(no, no2)) taken.push_back({no, no2});
    EXPECT_EQ(Pair(no, no2), Pair(-1, -1));
    return taken;
  }
};

TEST_F(FirstPlayQueueTest, AnEmptyStoreHasNoQueue) { EXPECT_TRUE(drain().empty()); }

TEST_F(FirstPlayQueueTest, GivesTheFiveFirstObjectsInOrderOnce) {
  FirstObjects::queueOnce();
  // Entries are stored as number times 100 plus variant, so the fifth one, 15/5, reads 1505.
  EXPECT_EQ(reloaded().getInt("APPDEF_NEXTOBJ5", 0), 1505) << "stored at once";
  EXPECT_EQ(drain(), (std::vector<Pair>{{16, 0}, {36, 0}, {15, 0}, {24, 0}, {15, 5}}));
  const eng::PreferenceStore file = reloaded();
  // A used entry is overwritten with -1. The default of 0 would show if the key had been removed
  // instead.
  for (const char* key : PrefKeys::kFirstObjects) EXPECT_EQ(file.getInt(key, 0), -1) << key;
  EXPECT_EQ(file.getInt("APPDEF_FIRSTPLAY", 0), 1);
}

// Neither a partly used nor an emptied queue is filled again, so a later call of queueOnce cannot
// bring the first objects back.
TEST_F(FirstPlayQueueTest, IsWrittenOnlyOnce) {
  FirstObjects::queueOnce();
  int no = 0, no2 = 0;
  ASSERT_TRUE(FirstObjects::takeNext(no, no2));
  FirstObjects::queueOnce();
  EXPECT_EQ(drain(), (std::vector<Pair>{{36, 0}, {15, 0}, {24, 0}, {15, 5}}));
  FirstObjects::queueOnce();
  EXPECT_TRUE(drain().empty());
}

// Only the third key is set, so takeNext has to pass over the two missing ones before it. 5702
// splits into number 57 and variant 2.
TEST_F(FirstPlayQueueTest, TakesTheFirstEntryLeftInAnyKey) {
  Prefs::setInt("APPDEF_NEXTOBJ3", 5702);
  EXPECT_EQ(drain(), (std::vector<Pair>{{57, 2}}));
}

}  // namespace

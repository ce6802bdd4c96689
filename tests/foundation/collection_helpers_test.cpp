/*
 * Checks the array, list and collection helpers on small containers, including empty ones and
 * indices past the end. Random results are tested in two ways: by comparing generator states,
 * which shows how many numbers were drawn, and by repeating with fixed seeds until every outcome
 * has appeared. The engine helpers draw from the global Random, so those tests seed or restore it
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/random.h"
#include "engine/platform/system_random.h"
#include "foundation/array_extension.h"
#include "foundation/collection_extensions.h"
#include "foundation/engine_extension_methods.h"
#include "foundation/list_extensions.h"

namespace tuvari::test {
namespace {

using Letters = std::vector<char>;

TEST(ArrayExtensionTest, AddContainsFillAndRemoveAt) {
  EXPECT_EQ(ArrayExtension::Add(Letters{'a', 'b'}, Letters{'c'}), (Letters{'a', 'b', 'c'}));
  EXPECT_EQ(ArrayExtension::Add(Letters{}, Letters{'x'}), Letters{'x'});
  EXPECT_TRUE(ArrayExtension::Contains(Letters{'q', 'r'}, 'r'));
  EXPECT_FALSE(ArrayExtension::Contains(Letters{}, 'r'));
  Letters filled(3, 'a');
  ArrayExtension::Fill(filled, 'z');
  EXPECT_EQ(filled, (Letters{'z', 'z', 'z'}));

  const Letters abc{'a', 'b', 'c'};
  EXPECT_EQ(ArrayExtension::RemoveAt(abc, 1), (Letters{'a', 'c'}));
  // Index 3 is one past the last element: the result equals the input and nothing is thrown. The
  // empty list behaves the same way.
  EXPECT_EQ(ArrayExtension::RemoveAt(abc, 3), abc);
  EXPECT_EQ(ArrayExtension::RemoveAt(Letters{}, 0), Letters{});
}

TEST(ArrayExtensionTest, MoveElementShiftsTheOnesBetweenTowardTheGap) {
  struct Case {
    size_t from, to;
    const char* result;
  };
  // Moving 0 to 3 lifts out a, shifts b, c and d one place left and puts a at index 3: bcdae.
  // Moving 4 to 1 shifts b, c and d right instead: aebcd.
  const Case cases[] = {{0, 3, "bcdae"}, {3, 0, "dabce"}, {4, 1, "aebcd"}, {1, 2, "acbde"}, {2, 2, "abcde"}};
  for (const Case& c : cases) {
    Letters letters{'a', 'b', 'c', 'd', 'e'};
    ArrayExtension::MoveElement(letters, c.from, c.to);
    EXPECT_EQ(std::string(letters.begin(), letters.end()), c.result) << c.from << " -> " << c.to;
  }
}

TEST(CollectionExtensionsTest, PopTakesTheLastValueAndRemovesItsFirstCopy) {
  // The last value is 1, but the copy removed is the first equal one, at index 0, so {2, 1}
  // remains and not {1, 2}. An empty collection gives the default value, 0.
  std::vector<int> values{1, 2, 1};
  EXPECT_EQ(CollectionExtensions::Pop(values), 1);
  EXPECT_EQ(values, (std::vector<int>{2, 1}));
  std::list<std::string> names{"a", "b"};
  EXPECT_EQ(CollectionExtensions::Pop(names), "b");
  EXPECT_EQ(names, (std::list<std::string>{"a"}));
  std::vector<int> empty;
  EXPECT_EQ(CollectionExtensions::Pop(empty), 0);
}

TEST(CollectionExtensionsTest, PopRandomRemovesTheDrawnElement) {
  Random::InitState(21);
  // The test makes the same draw ahead of time and then rewinds the generator, so it knows which
  // element PopRandom will pick. An index of 2 means 30.
  const Random::State seeded = Random::GetState();
  const int index = Random::Range(0, 4);
  Random::SetState(seeded);
  std::vector<int> values{10, 20, 30, 40};
  EXPECT_EQ(CollectionExtensions::PopRandom(values), 10 * (index + 1));
  EXPECT_EQ(values.size(), 3u);
  EXPECT_EQ(std::count(values.begin(), values.end(), 10 * (index + 1)), 0);

  std::vector<int> empty;
  // An empty list must leave the generator alone, or later draws would change.
  const Random::State before = Random::GetState();
  EXPECT_EQ(CollectionExtensions::PopRandom(empty), 0);
  EXPECT_EQ(Random::GetState(), before);  // nothing drawn
}

// The engine-source shuffle draws once per element but the last; fewer than two draw nothing.
TEST(ShuffleTest, TheEngineShuffleDrawsOncePerElementButTheLast) {
  for (int size : {0, 1, 2, 5}) {
    Random::InitState(5);
    std::vector<int> values(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i) values[static_cast<size_t>(i)] = i;
    EngineExtensionMethods::Shuffle(values);
    const Random::State after = Random::GetState();
    Random::InitState(5);
    // Repeats the expected draws from the same seed: size 5 takes four, from Range(0, 5) to
    // Range(3, 5), and sizes 0 and 1 take none. Equal states mean the same number of draws.
    for (int i = 0; i < size - 1; ++i) Random::Range(i, size);
    EXPECT_EQ(after, Random::GetState()) << size;
    // Sorting must give back 0 to size - 1, so the shuffle neither lost nor doubled a value.
    std::sort(values.begin(), values.end());
    for (int i = 0; i < size; ++i) EXPECT_EQ(values[static_cast<size_t>(i)], i);
  }
}

// Both shuffles reach every order of three elements.
TEST(ShuffleTest, EveryOrderComesUp) {
  std::set<std::vector<int>> engineOrders, listOrders;
  // One shuffle takes its generator as an argument, the other uses the global one. Both have fixed
  // seeds, so the 300 rounds repeat exactly, and three elements have 3! = 6 orders.
  SystemRandom random(99);
  Random::InitState(3);
  for (int round = 0; round < 300; ++round) {
    std::vector<int> a{1, 2, 3}, b{1, 2, 3};
    EngineExtensionMethods::Shuffle(a);
    ListExtensions::Shuffle(b, random);
    engineOrders.insert(a);
    listOrders.insert(b);
  }
  EXPECT_EQ(engineOrders.size(), 6u);
  EXPECT_EQ(listOrders.size(), 6u);
}

TEST(ListExtensionsTest, GetRandomGivesDistinctElementsOrTheShortListError) {
  const std::vector<int> five{1, 2, 3, 4, 5};
  // Asking for as many as there are must give each element once, in some order, hence the sort.
  std::vector<int> all = ListExtensions::GetRandom(five, 5);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, five);
  EXPECT_TRUE(ListExtensions::GetRandom(five, 0).empty());
  std::set<int> seen;
  for (int round = 0; round < 100; ++round) {
    const std::vector<int> two = ListExtensions::GetRandom(five, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
    seen.insert(two.begin(), two.end());
  }
  // Over 100 rounds each of the five elements has to be drawn at least once, so none is out of
  // reach.
  EXPECT_EQ(seen.size(), 5u);

  // A list that is too short (6 wanted from 5) and a null list must end in the same error, with
  // its message compared word for word.
  for (const std::vector<int>* list : {&five, static_cast<const std::vector<int>*>(nullptr)}) {
    try {
      ListExtensions::GetRandom(list, 6);
      FAIL() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "ICollection elements count lower then target.");
    }
  }
}

}  // namespace
}  // namespace tuvari::test

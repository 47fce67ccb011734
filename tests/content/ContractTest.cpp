// Each wrong value is refused by the bake and by the game, in the same words.

#include "content/WrongValues.h"

#include <gtest/gtest.h>

namespace {

const test::WrongValue WRONG_VALUES[] = {
    {"data/allParams.json", "params", nullptr, "is missing"},
};

TEST(Contract, TheBakeAndTheGameRefuseEachWrongValueInTheSameWords) {
    for (const test::WrongValue& wrong : WRONG_VALUES)
        test::expectRefused(wrong);
}

}  // namespace

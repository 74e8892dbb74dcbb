/*
 * Checks how structs declared as records turn into JSON and back, including nested, inherited and
 * empty ones. Reading is judged by writing the result out again, so a fault in the writer can also
 * fail the reading test.
 */
#include "engine/json/record.hpp"

#include <gtest/gtest.h>

namespace lumaloo {
namespace {

struct Inner {
    RECORD((double, amount))
};
struct Head {
    RECORD((int, code, -1), (std::string, msg))
};
struct Whole : Head {
    RECORD_EXTENDING(Head, (Maybe<Inner>, data), (std::vector<int>, list), (bool, flag))
};
struct Nothing {
    RECORD()
};

TEST(Record, IsWrittenCompactlyInDeclarationOrder) {
    Whole whole;
    whole.msg = "好";
    whole.list = {1, 2};
    EXPECT_EQ(WriteRecord(whole), R"({"code":-1,"msg":"好","data":null,"list":[1,2],"flag":false})");
    EXPECT_EQ(WriteRecord(Nothing{}), "{}");
}

TEST(Record, IsReadAsLenientlyAsALooselyTypedPeerNeeds) {
    // The unknown key is skipped, null keeps the default -1, and values are converted to the
    // member's type: 7 to "7", "4" and 5.0 to integers, 1 to true.
    const auto whole = ReadRecord<Whole>(R"({"extra":[{}],"code":null,"msg":7,"data":{"amount":"0.30"},
                                             "list":["4",5.0],"flag":1})");
    EXPECT_EQ(WriteRecord(*whole), R"({"code":-1,"msg":"7","data":{"amount":0.3},"list":[4,5],"flag":true})");
    EXPECT_THROW(*ReadRecord<Whole>(R"({"data":[]})")->data, MissingError);
    EXPECT_FALSE(ReadRecord<Whole>(""));

    // 3000000000 is a whole number but exceeds a 32-bit int, so it is refused rather than wrapped.
    for (const std::string& bad : {std::string("<html>"), std::string(R"({"code":"x"})"),
                                   std::string(R"({"code":3000000000})"), std::string(9999, '[')}) {
        EXPECT_THROW(ReadRecord<Whole>(bad), JsonError) << bad.substr(0, 20);
    }
}

}  // namespace
}  // namespace lumaloo

/*
 * Pins down how loosely typed values become concrete ones: scalars first, then values inside maps
 * and lists, and last the registry that calls methods by name. Values travel as `std::any`, and
 * nested results are compared through the text that `Show` makes of them. The recurring
 * distinction is between null, which gives the caller's fallback, and a value that is present but
 * unsuitable, which mostly throws.
 */
#include <functional>

#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "framework/foundation/CorvaneDictionaryConvert.h"
#include "framework/foundation/CorvaneListConvert.h"
#include "framework/foundation/CorvaneMethodRegistry.h"
#include "framework/foundation/Decimal.h"
#include "tests/support/TestStage.h"

namespace keepsake {

namespace {

using Convert = CorvaneObjectConvert;
using Maps = CorvaneDictionaryConvert;
using Lists = CorvaneListConvert;

// An empty `std::any` is the null of these tests.
const std::any Null;

UntypedList List(std::initializer_list<std::any> items) {
    return std::make_shared<std::vector<std::any>>(items);
}

UntypedMap Map(std::initializer_list<std::pair<std::string, std::any>> entries) {
    return std::make_shared<OrderedMap<std::string, std::any>>(entries);
}

// Writes a value as compact text, going down into maps and lists, so that {"a": [1, null]} becomes
// "{a:[1 null]}". It relies on `toDictionary` and `toList` returning null for other kinds of
// value; what is neither goes to `toString`.
std::string Show(const std::any& value) {
    std::vector<std::string> parts;
    if (const UntypedMap map = Convert::toDictionary(value)) {
        for (const auto& [key, item] : *map) parts.push_back(key + ":" + Show(item));
        return "{" + Join(parts, " ") + "}";
    }
    if (const UntypedList list = Convert::toList(value)) {
        for (const std::any& item : *list) parts.push_back(Show(item));
        return "[" + Join(parts, " ") + "]";
    }
    return Convert::toString(value, "null");
}

TEST(ObjectConvert, OnlyNullGivesTheFallback) {
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Text may have spaces around
    // it, and a character gives its code.
    const std::pair<std::any, int> ints[] = {{Null, 7}, {2.5, 2},  {3.5f, 4},       {" 42 ", 42},
                                             {true, 1}, {'A', 65}, {uint64_t{9}, 9}};
    for (const auto& [value, expected] : ints) EXPECT_EQ(Convert::toInt(value, 7), expected);
    EXPECT_THROW(Convert::toInt("4.2", 7), ParseError);
    EXPECT_THROW(Convert::toInt(int64_t{1} << 40), std::range_error);
    EXPECT_THROW(Convert::toLong(1e30), std::range_error);
    EXPECT_THROW(Convert::toInt(List({})), std::bad_any_cast);
    EXPECT_THROW(Convert::toFloat('A'), std::bad_any_cast);
    // Text and numbers differ here: "1" is not accepted as a boolean, but any nonzero number, such
    // as 0.5, is true.
    EXPECT_THROW(Convert::toBool("1"), ParseError);
    EXPECT_TRUE(Convert::toBool(0.5));
    EXPECT_EQ(Convert::toDouble("1,000.5"), 1000.5);
    // A map is not null, so the fallback list is not used, and the result is a null list rather
    // than an exception.
    EXPECT_EQ(Convert::toList(Map({}), List({1})), nullptr);
}

TEST(ObjectConvert, DecimalsGoThroughEveryConverter) {
    // The second value differs from -2.5 in its 28th decimal, which a double cannot hold. It has
    // to round to -3, whereas going through a double would make it a tie and give -2.
    const Decimal half = *Decimal::TryParse("2.5"), above = *Decimal::TryParse("-2.5000000000000000000000000001");
    EXPECT_EQ(Convert::toInt(half), 2);
    EXPECT_EQ(Convert::toLong(*Decimal::TryParse("3.5")), 4);
    EXPECT_EQ(Convert::toInt(above), -3);
    EXPECT_EQ(Convert::toDouble(half), 2.5);
    EXPECT_EQ(Convert::toFloat(*Decimal::TryParse("0.1")), 0.1f);
    EXPECT_TRUE(Convert::toBool(*Decimal::TryParse("0.01")));
    // Zero is a value and not null, so the fallback `true` is ignored.
    EXPECT_FALSE(Convert::toBool(Decimal(), true));
    EXPECT_EQ(Convert::toString(*Decimal::TryParse("-1.50")), "-1.5");
    EXPECT_THROW(Convert::toInt(*Decimal::TryParse("3000000000")), std::range_error);
}

// Runs a table of values through five converters and compares the kind of failure. An empty entry
// means that the conversion succeeds.
TEST(ObjectConvert, EachConverterTellsTheKindOfItsError) {
    enum class Kind { Cast, Unparsed, Overflow };
    using Converter = std::function<void(const std::any&)>;
    const std::pair<const char*, Converter> converters[] = {
        {"toInt", [](const std::any& v) { Convert::toInt(v); }},
        {"toLong", [](const std::any& v) { Convert::toLong(v); }},
        {"toFloat", [](const std::any& v) { Convert::toFloat(v); }},
        {"toDouble", [](const std::any& v) { Convert::toDouble(v); }},
        {"toBool", [](const std::any& v) { Convert::toBool(v); }},
    };
    // The order of the expectations matches that of `converters`, because the loop below pairs
    // them by index.
    struct Case {
        std::any value;
        std::optional<Kind> toInt, toLong, toFloat, toDouble, toBool;
    };
    constexpr auto Cast = Kind::Cast, Unparsed = Kind::Unparsed, Overflow = Kind::Overflow;
    // 3000000000 is too large for an int but fits a long. Further down, "1e999" is malformed as an
    // integer yet overflows as a floating-point number, and 1 << 63 is one more than the largest
    // long.
    const Case cases[] = {
        {std::string(" 3000000000 "), Overflow, {}, {}, {}, Unparsed},
        {std::string("-99999999999999999999"), Overflow, Overflow, {}, {}, Unparsed},
        {std::string("+-5"), Unparsed, Unparsed, Unparsed, Unparsed, Unparsed},
        {std::string("4.2"), Unparsed, Unparsed, {}, {}, Unparsed},
        {std::string(""), Unparsed, Unparsed, Unparsed, Unparsed, Unparsed},
        {std::string("abc"), Unparsed, Unparsed, Unparsed, Unparsed, Unparsed},
        {std::string("1e999"), Unparsed, Unparsed, Overflow, Overflow, Unparsed},
        {uint64_t{1} << 63, Overflow, Overflow, {}, {}, {}},
        {1e20, Overflow, Overflow, {}, {}, {}},
        {'A', {}, {}, Cast, Cast, Cast},
        {List({}), Cast, Cast, Cast, Cast, Cast},
        {Vec2(1, 2), Cast, Cast, Cast, Cast, Cast},
    };
    // Turns the exception into a value that can be compared. An exception of another type is not
    // caught and fails the test.
    const auto kindOf = [](const Converter& convert, const std::any& value) -> std::optional<Kind> {
        try {
            convert(value);
            return std::nullopt;
        } catch (const std::bad_any_cast&) {
            return Kind::Cast;
        } catch (const ParseError&) {
            return Kind::Unparsed;
        } catch (const std::range_error&) {
            return Kind::Overflow;
        }
    };
    for (const Case& one : cases) {
        const std::optional<Kind> expected[] = {one.toInt, one.toLong, one.toFloat, one.toDouble, one.toBool};
        for (size_t i = 0; i < std::size(converters); ++i)
            EXPECT_EQ(kindOf(converters[i].second, one.value), expected[i])
                << converters[i].first << " of " << Show(one.value);
    }
}

TEST(ObjectConvert, ADestroyedObjectOfAnyKindIsNull) {
    TestStage run;
    Node& node = run.Root().AddChild("gone");
    const Ref<Node> alive = node;
    EXPECT_FALSE(Convert::isNull(alive));
    // A live object is not null, so it counts as a value of the wrong type and throws instead of
    // giving the fallback.
    EXPECT_THROW(Convert::toInt(alive), std::bad_any_cast);
    node.Destroy();
    run.Step();

    // The same destroyed node is tried through its own type and through its base, next to a
    // reference that never had a target.
    for (const std::any& gone : {std::any(alive), std::any(Ref<Object>(alive)), std::any(Ref<Node>())}) {
        EXPECT_TRUE(Convert::isNull(gone));
        EXPECT_EQ(Convert::toInt(gone, 7), 7);
        EXPECT_EQ(Convert::toLong(gone, 7), 7);
        EXPECT_EQ(Convert::toFloat(gone, 7), 7);
        EXPECT_EQ(Convert::toDouble(gone, 7), 7);
        EXPECT_TRUE(Convert::toBool(gone, true));
        EXPECT_EQ(Convert::toString(gone, "x"), "x");
        EXPECT_EQ(Convert::toVector2(gone, Vec2(7, 7)), Vec2(7, 7));
    }
}

TEST(ObjectConvert, MergesToAnyDepthAndANullErasesNothing) {
    struct Case {
        std::any into, from;
        std::string merged;
    };
    // Each case is copied, since the elements of an initializer list are const and `replaceValue`
    // changes its first argument. Maps merge key by key and lists index by index, with a null on
    // the right keeping what is on the left. A list cannot replace a map, but a scalar can replace
    // a scalar.
    for (auto [into, from, merged] :
         {Case{Map({{"a", 1}, {"b", Map({{"c", 2}})}}), Map({{"b", Map({{"d", 3}})}, {"e", 4}}),
               "{a:1 b:{c:2 d:3} e:4}"},
          Case{Map({{"a", 1}, {"b", Map({{"c", 2}})}}), Map({{"a", Null}, {"b", Map({{"c", Null}})}}), "{a:1 b:{c:2}}"},
          Case{List({1, Null, 3}), List({Null, 5, Null, 7}), "[1 5 3 7]"}, Case{Map({{"a", 1}}), List({2}), "{a:1}"},
          Case{1, "x", "x"}}) {
        Convert::replaceValue(into, from);
        EXPECT_EQ(Show(into), merged);
    }
}

TEST(CollectionConvert, ReadsWhatIsThereAndFallsBackForWhatIsNot) {
    const UntypedMap map = Map({{"level", "3"},
                                {"none", Null},
                                {"list", List({1, "2", Null})},
                                {"rows", List({List({1}), 5})},
                                {"ids", Map({{"1", 5}, {"01", 7}})}});
    EXPECT_EQ(Maps::intValue(map, "level", 1), 3);
    EXPECT_EQ(Maps::intValue(map, "none", 1), 1);
    EXPECT_EQ(Maps::intValue(UntypedMap(), "level", 1), 1);
    // In a typed map a missing key gives the zero of the value type, so the result is 0 and not
    // the fallback 1.
    EXPECT_EQ(Maps::intValue(std::make_shared<OrderedMap<int, int>>(), 5, 1), 0);
    // The getter for a whole list has no fallback: a null element becomes 0, and on the next line
    // a row that is not a list becomes an empty one.
    EXPECT_EQ(Maps::intListValue(map, "list"), (std::vector{1, 2, 0}));
    EXPECT_EQ(Maps::intListListValue(map, "rows"), (std::vector<std::vector<int>>{{1}, {}}));
    // "1" and "01" both parse to key 1, and the later value 7 wins.
    EXPECT_EQ(Maps::intDictValue(map, "ids"), (OrderedMap<int, int>{{1, 7}}));
    // Filtering works on a copy, and filtering by the very map it was copied from leaves no entry.
    EXPECT_EQ(Show(Maps::filterBy(Maps::copy(map), map)), "{}");

    // An index past the end gives the default, while a negative one throws.
    EXPECT_EQ(Lists::intValue(List({1, 2}), 5), 0);
    EXPECT_THROW(Lists::intValue(List({1, 2}), -1), std::out_of_range);
    // The first maps combine so that a becomes 4, the 7 is dropped because it is not a map, and
    // {c:3} has no partner and stays.
    EXPECT_EQ(Show(Lists::addList(List({Map({{"a", 1}}), 7, Map({{"c", 3}})}), List({Map({{"a", 4}})}))),
              "[{a:4} {c:3}]");
}

// Both methods add to one sum, so the total tells which of them ran.
struct Door : Object {
    void Open() { opened += 1; }
    void OpenBy(int amount, const std::string&) { opened += amount; }

    int opened = 0;
};

TEST(MethodRegistry, PicksTheOverloadByTheArgumentsTypes) {
    TestStage run;
    CorvaneMethodRegistry::Register("Open", &Door::Open);
    CorvaneMethodRegistry::Register("Open", &Door::OpenBy);
    Door door;
    // The text is passed as a `std::string` because a bare literal would be stored in the
    // `std::any` as a pointer and not match the parameter.
    CorvaneMethodRegistry::invokeMethod(door, "Open", {10, std::string("why")});
    // No overload takes a single double, so nothing is called. The sum is 10 from `OpenBy`, 0 here
    // and 1 from `Open`.
    CorvaneMethodRegistry::invokeMethod(door, "Open", {0.5});
    CorvaneMethodRegistry::getDelegate(door, "Open")();
    EXPECT_EQ(door.opened, 11);
    // The name alone does not decide between the two overloads, so asking for one method throws.
    EXPECT_ANY_THROW(CorvaneMethodRegistry::getMethodInfo(door, "Open"));
}

TEST(CollectionConvert, EachGetterGivesItsOwnKind) {
    // A `std::vector<bool>` hands out proxies instead of real references, which makes it the
    // awkward case for reading elements generically.
    const auto flags = std::make_shared<std::vector<bool>>(1, true);
    const UntypedList list = List({"1.5", true, Vec2(1, 2), Vec3(3), Vec4(4), Rect{1, 2, 3, 4}, flags});
    // Index 9 lies past the end and gives the zero vector; the other indexes hold values that
    // their getters accept.
    EXPECT_EQ(Show(List({Lists::floatValue(list, 0), Lists::boolValue(list, 1), Lists::vector2Value(list, 2),
                         Lists::vector3Value(list, 3), Lists::vector4Value(list, 9), Lists::rectValue(list, 5)})),
              "[1.5 True (1, 2) (3, 3, 3) (0, 0, 0, 0) (x:1, y:2, width:3, height:4)]");
    EXPECT_EQ(Lists::stringValue(Lists::listValue<bool>(Lists::copy(list), 6), 0), "True");
    EXPECT_THROW(Lists::vector3Value(list, 2), std::bad_any_cast);

    const UntypedMap map = Map({{"n", "5000000000"}, {"v", Vec2(1, 2)}, {"one", List({3})}});
    // The value of "n" needs a long, and the absent key "no" gives the fallbacks.
    // `vector2ListValue` reads the list [3] as one vector and fills the missing component with 0.
    EXPECT_EQ(Show(List({Maps::longValue(map, "n"), Maps::doubleValue(map, "no", 0.5), Maps::floatValue(map, "no", 2),
                         Maps::stringValue(map, "v"), Maps::vector2Value(map, "v"), Maps::vector2ListValue(map, "one"),
                         Maps::vector3Value(map, "no", Vec3(7)), Maps::containsKey(map, "no")})),
              "[5000000000 0.5 2 (1, 2) (1, 2) (3, 0) (7, 7, 7) False]");
    EXPECT_THROW(Maps::vector4Value(map, "v"), std::bad_any_cast);
    EXPECT_THROW(Maps::rectValue(map, "v"), std::bad_any_cast);
    EXPECT_EQ(Maps::getValues(map).size(), 3u);
}

TEST(MethodRegistry, AStaticOfAnotherTypeOrClassIsNone) {
    TestStage run;
    CorvaneMethodRegistry::RegisterStatic(typeid(Door), "Count", [] { return 3; });
    EXPECT_EQ(CorvaneMethodRegistry::getStaticProperty<int>(typeid(Door), "Count"), 3);
    // The return type has to match exactly: an int is not converted to a float. Nor is a static of
    // `Door` found through its base `Object`.
    EXPECT_FALSE(CorvaneMethodRegistry::invokeStaticMethod<float>(typeid(Door), "Count"));
    EXPECT_FALSE(CorvaneMethodRegistry::invokeStaticMethod<int>(typeid(Object), "Count"));
}

}  // namespace

}  // namespace keepsake

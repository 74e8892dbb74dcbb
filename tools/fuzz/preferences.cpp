// The input is read as a preference file, and again as the lines of one whose checksum is right. What
// those hold is then read as the player's save.

#include "engine/files/preferences.hpp"

#include <fmt/core.h>

#include "foundation/save/local_save.hpp"
#include "fuzz_target.hpp"

namespace lumaloo {
namespace {

/// What someone who edits the file by hand would have to do.
std::string WithChecksum(std::string_view lines) {
    const std::string text = fmt::format("lumaloo preferences 1\n{}", lines);
    uint64_t hash = 0xCBF29CE484222325;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001B3;
    return fmt::format("{}end {:016x}\n", text, hash);
}

void ReadSave(const PreferenceMap& values) {
    static const World world;
    Preferences& preferences = Preferences::Instance();
    preferences.DeleteAll();
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value)) preferences.SetInt(key, *number);
        if (const auto* text = std::get_if<std::string>(&value)) preferences.SetString(key, *text);
    }

    LocalDataBase& save = LocalDataBase::Instance();
    LocalDataBase::InitCopyDatas();
    Insist(LocalDataBase::GetAllStars() >= 0, "the stars add up");
    Insist(LocalDataBase::GetCopyStar(LocalDataBase::GetCurrentMaxLevel()) >= 0, "some level is open");
    save.GetLastDateTime().Calendar();
    save.AddDataNum(DataType::zhuanshi, 1);
    save.DecreaseDataNum(DataType::power, LocalDataBase::costPower);
    save.DecreaseEquipNum(EquipEnumID::Hammer, 1);
}

}  // namespace

void TryInput(std::string_view input) {
    Insist(ReadPreferenceFile(WithChecksum("")).has_value(), "this target knows the checksum");
    ReadPreferenceFile(input);
    const std::optional<PreferenceMap> values = ReadPreferenceFile(WithChecksum(input));
    if (!values) return;
    Insist(ReadPreferenceFile(WritePreferenceFile(*values)) == values, "what is written reads back the same");
    ReadSave(*values);
}

}  // namespace lumaloo

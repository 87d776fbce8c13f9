/*
 * Reads and writes a record through its list of type-erased fields. Read goes through the object's
 * members, so fields that are absent stay untouched and unknown names are skipped; Write goes
 * through the fields.
 */
#include "platform/json/Records.h"

namespace platform::detail {

thread_local JsonKeys JsonKeysScope::current_ = JsonKeys::Exact;

void JsonFieldList::Add(std::string_view& names, void* value, Reader read, Writer write) {
    // From "color, passengerCapacity" the first call takes "color" and leaves ",
    // passengerCapacity", whose separators the next call skips here.
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    fields_.push_back({name, value, read, write});
}

void JsonFieldList::Read(const Json& json) const {
    for (const Json::Member& member : json.AsObject()) {
        auto field = std::ranges::find(fields_, member.key, &Field::name);
        if (field == fields_.end() && JsonKeysScope::Current() == JsonKeys::AnyCase) {
            field = std::ranges::find_if(fields_, [&](const Field& f) { return SameNameAnyCase(f.name, member.key); });
            // A member of the exact name, anywhere in the object, wins over this one.
            if (field != fields_.end() && !json[field->name].IsNull()) continue;
        }
        if (field == fields_.end()) continue;
        try {
            field->read(member.value, field->value);
        } catch (const JsonError& error) {
            throw error.Within(member.key);
        }
    }
}

Json JsonFieldList::Write(const JsonFieldList* baseline) const {
    Json::Object members;
    for (size_t i = 0; i < fields_.size(); ++i) {
        const Field& field = fields_[i];
        const void* usual = baseline ? baseline->fields_[i].value : nullptr;
        // Both sides are compared in full, without a baseline; a field that differs is then
        // written against its usual value, so a nested record lists only its own differences.
        if (usual && field.write(field.value, nullptr) == field.write(usual, nullptr)) continue;
        members.push_back({std::string(field.name), field.write(field.value, usual)});
    }
    return members;
}

}  // namespace platform::detail

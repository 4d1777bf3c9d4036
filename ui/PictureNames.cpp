#include "PictureNames.h"

#include <algorithm>
#include <array>

namespace bramur {

namespace {

enum class Subject { Street, Face, Girl, ArmedGirl };
enum class Place { Backdrop, HouseWindow, KioskWindow, Street };

struct FileSubject {
    std::string_view file;
    Subject subject;
};

struct SlotPlace {
    Control slot;
    Place place;
};

struct Name {
    Subject subject;
    Place place;
    const char* text;
};

const std::array<FileSubject, 6> fileSubjects{{
    {"f1.ico", Subject::Face},
    {"f2.ico", Subject::Face},
    {"f5.ico", Subject::Face},
    {"f4.ico", Subject::Face},
    {"f3.ico", Subject::Girl},
    {"f3b.ico", Subject::ArmedGirl},
}};

const std::array<SlotPlace, 5> slotPlaces{{
    {Control::Image2, Place::HouseWindow},
    {Control::Image3, Place::HouseWindow},
    {Control::Image4, Place::HouseWindow},
    {Control::Image6, Place::KioskWindow},
    {Control::Image5, Place::Street},
}};

// Every name a screen reader hears for the pictures. The girl's second
// look holds a knife where the first held a flower.
const std::array<Name, 5> names{{
    {Subject::Street, Place::Backdrop, "Улица"},
    {Subject::Face, Place::HouseWindow, "Лицо в окне"},
    {Subject::Face, Place::KioskWindow, "Лицо в окне киоска"},
    {Subject::Girl, Place::Street, "Девочка с цветком на улице"},
    {Subject::ArmedGirl, Place::Street, "Девочка с ножом на улице"},
}};

QString nameOf(Subject subject, Place place)
{
    const auto name = std::find_if(names.begin(), names.end(),
        [&](const Name& row) { return row.subject == subject && row.place == place; });
    return name == names.end() ? QString() : QString::fromUtf8(name->text);
}

} // namespace

QString PictureNames::scene()
{
    return nameOf(Subject::Street, Place::Backdrop);
}

QString PictureNames::of(Control slot, std::string_view fileName)
{
    const auto file = std::find_if(fileSubjects.begin(), fileSubjects.end(),
        [&](const FileSubject& row) { return row.file == fileName; });
    const auto place = std::find_if(slotPlaces.begin(), slotPlaces.end(),
        [&](const SlotPlace& row) { return row.slot == slot; });
    if (file == fileSubjects.end() || place == slotPlaces.end())
        return {};
    return nameOf(file->subject, place->place);
}

} // namespace bramur

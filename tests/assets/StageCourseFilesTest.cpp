// Checks the shipped stage courses and skid marks: every stage id has a definition the game can
// read, its cones can be driven in order on their sides with room around the racing line,
// harder courses hold hairpins, and its time to beat is no crawl.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kStageFolder = fs::path(ZORVIK_SOURCE_DIR "/assets/data/Stage");
const fs::path kSkidMarkFolder = fs::path(ZORVIK_SOURCE_DIR "/assets/data/SkidMark");

constexpr std::size_t kMinCones = 8;
constexpr std::size_t kMaxCones = 30;
constexpr double kMinConeGap = 12.0;        // between consecutive cones (m)
constexpr double kMaxConeGap = 45.0;        // (m)
constexpr double kPoseClearance = 5.0;      // cones keep this far from the start and finish (m)
constexpr double kFinishGateOffset = 3.5;   // the finish gate stands this far ahead of its pose (m)
constexpr double kFloorSpeed = 70.0 / 3.6;  // no time to beat is shorter than the course at this (m/s)
constexpr double kPassOffset = 2.5;         // the racing line passes each cone this far out on its pass line (m)
constexpr double kLineClearance = 5.0;      // a stretch of it keeps this far from every cone it does not join (m)
constexpr double kHairpinTurn = 120.0;      // the cone path turns by more than this around a hairpin's cone (degrees)
constexpr double kSkidMarkReach = 10.0;     // skid-mark points lie this close to the cone path (m)
constexpr double kSkidMarkMaxHeight = 0.5;  // skid marks lie on the ground, just above it (m)

struct StageIdEntry {
    int id;
    const char* name;
};

constexpr std::array<StageIdEntry, 29> kStageIds{{
    {1, "STG001"},   {2, "STG002"},   {3, "STG003"},   {101, "STG101"}, {102, "STG102"},   {103, "STG103"},
    {201, "STG201"}, {202, "STG202"}, {203, "STG203"}, {301, "STG301"}, {302, "STG302"},   {303, "STG303"},
    {401, "STG401"}, {402, "STG402"}, {403, "STG403"}, {501, "STG501"}, {502, "STG502"},   {503, "STG503"},
    {601, "STG601"}, {602, "STG602"}, {603, "STG603"}, {901, "STG901"}, {902, "STG902"},   {903, "STG903"},
    {904, "STG904"}, {905, "STG905"}, {906, "STG906"}, {907, "STG907"}, {1001, "STG1001"},
}};

void PrintTo(const StageIdEntry& entry, std::ostream* out) { *out << entry.name; }

constexpr std::array<const char*, 4> kDifficultyNames{"NONE", "Easy", "Medium", "Hard"};

bool IsQuick(int id) { return id < 900; }
bool IsCompetition(int id) { return id >= 901 && id <= 907; }

std::optional<json> ReadJson(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    json parsed = json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

fs::path DefinitionPath(const StageIdEntry& entry) { return kStageFolder / (std::string(entry.name) + ".json"); }

// ---------------------------------------------------------------- shape the reader expects

bool IsTriple(const json& j) {
    if (!j.is_object()) return false;
    return std::ranges::all_of(std::array{"x", "y", "z"},
                               [&](const char* k) { return j.contains(k) && j[k].is_number(); });
}

void CheckPose(const json& def, const char* key, std::vector<std::string>& problems) {
    if (!def.contains(key) || !def[key].is_object()) {
        problems.push_back(std::string(key) + " is not an object");
        return;
    }
    for (const char* member : {"position", "rotation"}) {
        if (!def[key].contains(member) || !IsTriple(def[key][member]))
            problems.push_back(std::string(key) + "." + member + " is not an x/y/z triple");
    }
}

// Every way the definition departs from what the stage reader reads; empty when it is sound.
std::vector<std::string> ShapeProblems(const json& def) {
    std::vector<std::string> problems;
    if (!def.is_object()) return {"the definition is not an object"};
    for (const char* key : {"Id", "Description"})
        if (!def.contains(key)) problems.push_back(std::string(key) + " is missing");
    if (!def.contains("Name") || !def["Name"].is_string() || def["Name"].get<std::string>().empty())
        problems.push_back("Name is not a non-empty string");
    for (const char* key : {"Minute", "Second"})
        if (!def.contains(key) || !def[key].is_number_integer() || def[key].get<long>() < 0)
            problems.push_back(std::string(key) + " is not a non-negative integer");
    if (problems.empty() && def["Second"].get<long>() > 59) problems.push_back("Second is above 59");
    if (!def.contains("ConesData") || !def["ConesData"].is_array()) {
        problems.push_back("ConesData is not an array");
    } else {
        const json& cones = def["ConesData"];
        for (std::size_t i = 0; i < cones.size(); ++i) {
            const json& c = cones[i];
            const std::string at = "cone " + std::to_string(i);
            if (!c.is_object()) {
                problems.push_back(at + " is not an object");
                continue;
            }
            for (const char* member : {"position", "rotation"})
                if (!c.contains(member) || !IsTriple(c[member]))
                    problems.push_back(at + " " + member + " is not an x/y/z triple");
            if (!c.contains("isclockwise") || !c["isclockwise"].is_boolean())
                problems.push_back(at + " isclockwise is not a boolean");
        }
    }
    CheckPose(def, "StartPosition", problems);
    CheckPose(def, "FinishPosition", problems);
    return problems;
}

// ---------------------------------------------------------------- ground geometry

struct Ground {
    double x = 0.0;  // (m)
    double z = 0.0;  // (m)
};

Ground Minus(Ground a, Ground b) { return {a.x - b.x, a.z - b.z}; }
double Dot(Ground a, Ground b) { return a.x * b.x + a.z * b.z; }
double Length(Ground a) { return std::hypot(a.x, a.z); }
double Distance(Ground a, Ground b) { return Length(Minus(a, b)); }

// Forward axis of a yaw (degrees) in the left-handed, Y-up frame: yaw 0 looks along +Z.
Ground Forward(double yawDegrees) {
    const double r = yawDegrees * std::numbers::pi / 180.0;
    return {std::sin(r), std::cos(r)};
}

Ground Unit(Ground a) {
    const double l = Length(a);
    return {a.x / l, a.z / l};
}

double PointSegmentDistance(Ground p, Ground a, Ground b) {
    const Ground ab = Minus(b, a);
    const double l2 = Dot(ab, ab);
    const double t = l2 == 0.0 ? 0.0 : std::clamp(Dot(Minus(p, a), ab) / l2, 0.0, 1.0);
    return Distance(p, {a.x + ab.x * t, a.z + ab.z * t});
}

struct ConeRecord {
    Ground position;
    double positionY = 0.0;  // (m)
    double pitch = 0.0;      // (degrees)
    double yaw = 0.0;        // (degrees)
    double roll = 0.0;       // (degrees)
    bool clockwise = false;

    // Direction a car must move in to be counted: along the cone's forward axis when clockwise.
    Ground Travel() const {
        const Ground f = Forward(yaw);
        return clockwise ? f : Ground{-f.x, -f.z};
    }
    // The point of its pass line (from the cone along its left) the racing line goes through.
    Ground PassPoint() const {
        const Ground f = Forward(yaw);
        const Ground left{-f.z, f.x};  // the right axis is (f.z, -f.x)
        return {position.x + left.x * kPassOffset, position.z + left.z * kPassOffset};
    }
};

struct Pose {
    Ground position;
    double positionY = 0.0;  // (m)
    double pitch = 0.0;      // (degrees)
    double yaw = 0.0;        // (degrees)
    double roll = 0.0;       // (degrees)
};

struct Course {
    std::string name;
    int requiredSeconds = 0;  // "Minute" x 60 + "Second" (s)
    std::vector<ConeRecord> cones;
    Pose start;
    Pose finish;

    // Start, every cone in order, finish (m).
    std::vector<Ground> Path() const {
        std::vector<Ground> path{start.position};
        for (const ConeRecord& c : cones) path.push_back(c.position);
        path.push_back(finish.position);
        return path;
    }
    double PathLength() const {
        const std::vector<Ground> path = Path();
        double length = 0.0;
        for (std::size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
        return length;
    }
    // Start, every cone's pass point in order, the finish gate: stretch k joins cones k-1 and k.
    std::vector<Ground> RacingLine() const {
        std::vector<Ground> line{start.position};
        for (const ConeRecord& c : cones) line.push_back(c.PassPoint());
        const Ground f = Forward(finish.yaw);
        line.push_back({finish.position.x + f.x * kFinishGateOffset, finish.position.z + f.z * kFinishGateOffset});
        return line;
    }
    // Signed turn of the cone path at cone i (degrees, positive to the right).
    double TurnAt(std::size_t i) const {
        const std::vector<Ground> path = Path();
        const Ground in = Minus(path[i + 1], path[i]);
        const Ground out = Minus(path[i + 2], path[i + 1]);
        double turn = (std::atan2(out.x, out.z) - std::atan2(in.x, in.z)) * 180.0 / std::numbers::pi;
        while (turn > 180.0) turn -= 360.0;
        while (turn < -180.0) turn += 360.0;
        return turn;
    }
    // Cones the course turns around: more than kHairpinTurn, with the cone on the inside.
    std::vector<std::size_t> Hairpins() const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < cones.size(); ++i) {
            const double turn = TurnAt(i);
            if (std::fabs(turn) > kHairpinTurn && (turn > 0.0) == cones[i].clockwise) found.push_back(i);
        }
        return found;
    }
    double MeanConeGap() const {
        double sum = 0.0;
        for (std::size_t i = 1; i < cones.size(); ++i) sum += Distance(cones[i - 1].position, cones[i].position);
        return sum / static_cast<double>(cones.size() - 1);
    }
};

Pose ReadPose(const json& pose) {
    const json& p = pose["position"];
    const json& r = pose["rotation"];
    return {{p["x"].get<double>(), p["z"].get<double>()},
            p["y"].get<double>(),
            r["x"].get<double>(),
            r["y"].get<double>(),
            r["z"].get<double>()};
}

Course ReadCourse(const json& def) {
    Course course;
    course.name = def["Name"].get<std::string>();
    course.requiredSeconds = def["Minute"].get<int>() * 60 + def["Second"].get<int>();
    for (const json& c : def["ConesData"]) {
        const Pose pose = ReadPose(c);
        course.cones.push_back(
            {pose.position, pose.positionY, pose.pitch, pose.yaw, pose.roll, c["isclockwise"].get<bool>()});
    }
    course.start = ReadPose(def["StartPosition"]);
    course.finish = ReadPose(def["FinishPosition"]);
    return course;
}

// The course of a stage, or a failure naming what is wrong with its file.
std::optional<Course> LoadCourse(const StageIdEntry& entry, std::string& failure) {
    const std::optional<json> def = ReadJson(DefinitionPath(entry));
    if (!def) {
        failure = DefinitionPath(entry).string() + " is missing or not JSON";
        return std::nullopt;
    }
    const std::vector<std::string> problems = ShapeProblems(*def);
    if (!problems.empty()) {
        failure = entry.name + std::string(": ") + problems.front();
        return std::nullopt;
    }
    return ReadCourse(*def);
}

std::map<int, Course> LoadAllCourses() {
    std::map<int, Course> courses;
    for (const StageIdEntry& entry : kStageIds) {
        std::string failure;
        if (std::optional<Course> course = LoadCourse(entry, failure)) {
            courses.emplace(entry.id, *course);
        } else {
            ADD_FAILURE() << failure;
        }
    }
    return courses;
}

// "Bandung Easy" -> ("Bandung", "Easy"); empty when the name has no space.
std::pair<std::string, std::string> SplitName(const std::string& name) {
    const std::size_t space = name.rfind(' ');
    if (space == std::string::npos || space == 0) return {};
    return {name.substr(0, space), name.substr(space + 1)};
}

// ---------------------------------------------------------------- the folder

TEST(StageDefinitionFiles, FolderHoldsOneDefinitionPerStageIdAndNothingElse) {
    ASSERT_TRUE(fs::is_directory(kStageFolder)) << kStageFolder;
    std::set<std::string> expected;
    for (const StageIdEntry& entry : kStageIds) expected.insert(std::string(entry.name) + ".json");
    std::set<std::string> found;
    for (const fs::directory_entry& file : fs::directory_iterator(kStageFolder))
        found.insert(file.path().filename().string());
    EXPECT_EQ(found, expected);
}

TEST(StageDefinitionFiles, ShapeCheckRejectsBrokenDefinitions) {
    const std::optional<json> good = ReadJson(DefinitionPath(kStageIds.front()));
    ASSERT_TRUE(good.has_value());
    ASSERT_TRUE(ShapeProblems(*good).empty());
    const std::vector<std::pair<const char*, std::function<void(json&)>>> breaks{
        {"no Minute", [](json& d) { d.erase("Minute"); }},
        {"Second as text", [](json& d) { d["Second"] = "30"; }},
        {"Second 60", [](json& d) { d["Second"] = 60; }},
        {"Minute as a fraction", [](json& d) { d["Minute"] = 1.5; }},
        {"no Description", [](json& d) { d.erase("Description"); }},
        {"empty Name", [](json& d) { d["Name"] = ""; }},
        {"cones as an object", [](json& d) { d["ConesData"] = json::object(); }},
        {"cone side as text", [](json& d) { d["ConesData"][0]["isclockwise"] = "true"; }},
        {"cone side under the wrong case",
         [](json& d) {
             d["ConesData"][0]["isClockwise"] = d["ConesData"][0]["isclockwise"];
             d["ConesData"][0].erase("isclockwise");
         }},
        {"cone without z", [](json& d) { d["ConesData"][1]["position"].erase("z"); }},
        {"start without rotation", [](json& d) { d["StartPosition"].erase("rotation"); }},
        {"finish position as an array",
         [](json& d) {
             d["FinishPosition"]["position"] = json::array({1, 2, 3});
         }},
    };
    for (const auto& [what, change] : breaks) {
        json broken = *good;
        change(broken);
        EXPECT_FALSE(ShapeProblems(broken).empty()) << what;
    }
}

// ---------------------------------------------------------------- each stage

class StageDefinition : public testing::TestWithParam<StageIdEntry> {
protected:
    void SetUp() override {
        std::string failure;
        course = LoadCourse(GetParam(), failure);
        ASSERT_TRUE(course.has_value()) << failure;
    }
    std::optional<Course> course;
};

TEST_P(StageDefinition, ParsesWithEveryKeyTheReaderNeeds) {
    const std::optional<json> def = ReadJson(DefinitionPath(GetParam()));
    ASSERT_TRUE(def.has_value());
    for (const std::string& problem : ShapeProblems(*def)) ADD_FAILURE() << problem;
}

TEST_P(StageDefinition, NameIsCityAndDifficulty) {
    const auto [city, difficulty] = SplitName(course->name);
    ASSERT_FALSE(city.empty()) << course->name;
    EXPECT_TRUE(std::ranges::all_of(city, [](char ch) {
        return std::isalpha(static_cast<unsigned char>(ch)) || ch == ' ';
    })) << course->name;
    EXPECT_NE(std::ranges::find(kDifficultyNames.begin() + 1, kDifficultyNames.end(), difficulty),
              kDifficultyNames.end())
        << course->name;
    if (IsQuick(GetParam().id)) {
        EXPECT_EQ(difficulty, kDifficultyNames[GetParam().id % 100]);
    }
}

TEST_P(StageDefinition, ConesAreCountedAndSpacedInOrder) {
    const std::vector<ConeRecord>& cones = course->cones;
    EXPECT_GE(cones.size(), kMinCones);
    EXPECT_LE(cones.size(), kMaxCones);
    for (std::size_t i = 1; i < cones.size(); ++i) {
        const double gap = Distance(cones[i - 1].position, cones[i].position);
        EXPECT_GE(gap, kMinConeGap) << "cones " << i - 1 << " and " << i;
        EXPECT_LE(gap, kMaxConeGap) << "cones " << i - 1 << " and " << i;
    }
}

TEST_P(StageDefinition, EverythingStandsUprightOnFlatGround) {
    auto upright = [](double y, double pitch, double roll) { return y == 0.0 && pitch == 0.0 && roll == 0.0; };
    for (std::size_t i = 0; i < course->cones.size(); ++i) {
        const ConeRecord& c = course->cones[i];
        EXPECT_TRUE(upright(c.positionY, c.pitch, c.roll)) << "cone " << i;
    }
    EXPECT_TRUE(upright(course->start.positionY, course->start.pitch, course->start.roll));
    EXPECT_TRUE(upright(course->finish.positionY, course->finish.pitch, course->finish.roll));
}

TEST_P(StageDefinition, UsesBothSides) {
    const auto clockwise = std::ranges::count_if(course->cones, &ConeRecord::clockwise);
    EXPECT_GT(clockwise, 0);
    EXPECT_LT(clockwise, static_cast<long>(course->cones.size()));
}

// A cone counts when the car crosses its pass line moving the cone's way, so coming from the
// previous cone the car must be moving that way, not against it. (Round a hairpin the car
// crosses the line halfway through its turn, square to the way it came.)
TEST_P(StageDefinition, EachConeIsReachedMovingItsCountedWay) {
    const std::vector<std::size_t> hairpins = course->Hairpins();
    Ground previous = course->start.position;
    for (std::size_t i = 0; i < course->cones.size(); ++i) {
        const ConeRecord& c = course->cones[i];
        const bool hairpin = std::ranges::find(hairpins, i) != hairpins.end();
        EXPECT_GT(Dot(Unit(Minus(c.position, previous)), c.Travel()), hairpin ? 0.0 : 0.1) << "cone " << i;
        previous = c.position;
    }
}

TEST_P(StageDefinition, StartAndFinishAreClearOfConesAndFaceTheCourse) {
    const Course& k = *course;
    const Ground gate{k.finish.position.x + Forward(k.finish.yaw).x * kFinishGateOffset,
                      k.finish.position.z + Forward(k.finish.yaw).z * kFinishGateOffset};
    for (std::size_t i = 0; i < k.cones.size(); ++i) {
        EXPECT_GE(Distance(k.cones[i].position, k.start.position), kPoseClearance) << "cone " << i;
        EXPECT_GE(Distance(k.cones[i].position, k.finish.position), kPoseClearance) << "cone " << i;
        EXPECT_GE(Distance(k.cones[i].position, gate), kPoseClearance) << "cone " << i;
    }
    ASSERT_FALSE(k.cones.empty());
    // The car starts looking down the course; the finish lies beyond the last cone, gate across the way.
    EXPECT_GT(Dot(Forward(k.start.yaw), Unit(Minus(k.cones.front().position, k.start.position))), 0.5);
    const Ground run = Unit(Minus(k.finish.position, k.cones.back().position));
    EXPECT_GT(Dot(k.cones.back().Travel(), run), 0.0);
    EXPECT_GT(Dot(Forward(k.finish.yaw), run), 0.5);
}

// The pilot and a player drive close past each cone; on the way from one cone to the next the
// line must not brush any other cone (a course crossing itself or doubling back too near).
TEST_P(StageDefinition, NoStretchOfTheRacingLinePassesNearAnotherCone) {
    const std::vector<Ground> line = course->RacingLine();
    for (std::size_t k = 0; k + 1 < line.size(); ++k) {
        for (std::size_t j = 0; j < course->cones.size(); ++j) {
            if (j + 1 == k || j == k) continue;  // the two cones this stretch joins
            EXPECT_GE(PointSegmentDistance(course->cones[j].position, line[k], line[k + 1]), kLineClearance)
                << "cone " << j << " beside the stretch from "
                << (k == 0 ? "the start" : "cone " + std::to_string(k - 1)) << " to "
                << (k == course->cones.size() ? "the finish" : "cone " + std::to_string(k));
        }
    }
}

// Medium and hard courses turn around a cone at least once (hard ones twice), always with the
// cone on the inside of the turn, which is its required side; easy ones never do.
TEST_P(StageDefinition, HairpinsWhereTheTierPromisesThem) {
    const int id = GetParam().id;
    const std::string tier = SplitName(course->name).second;
    const std::size_t hairpins = course->Hairpins().size();
    if (tier == "Easy") {
        EXPECT_EQ(hairpins, 0u);
    } else {
        EXPECT_GE(hairpins, tier == "Hard" ? 2u : 1u) << course->name << " (" << id << ")";
    }
    // A sharp turn anywhere else would be a hairpin around the wrong side.
    for (std::size_t i = 0; i < course->cones.size(); ++i) {
        if (std::fabs(course->TurnAt(i)) > kHairpinTurn) {
            EXPECT_EQ((course->TurnAt(i) > 0.0), course->cones[i].clockwise) << "cone " << i;
        }
    }
}

TEST_P(StageDefinition, RequiredTimeIsNoShorterThanTheCourseAtTheFloorSpeed) {
    const double floorSeconds = course->PathLength() / kFloorSpeed;
    EXPECT_GE(course->requiredSeconds, floorSeconds)
        << course->PathLength() << " m asks for " << course->requiredSeconds << " s";
}

INSTANTIATE_TEST_SUITE_P(EveryStageId, StageDefinition, testing::ValuesIn(kStageIds),
                         [](const testing::TestParamInfo<StageIdEntry>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- across stages

TEST(StageDefinitionFiles, EachCityKeepsOneNameAcrossItsStages) {
    const std::map<int, Course> courses = LoadAllCourses();
    std::map<int, std::string> cityOfIndex;  // city index 0..6 -> its name
    for (const auto& [id, c] : courses) {
        if (!IsQuick(id)) continue;
        const std::string city = SplitName(c.name).first;
        const auto [it, inserted] = cityOfIndex.emplace(id / 100, city);
        EXPECT_EQ(it->second, city) << "stage " << id;
    }
    std::set<std::string> distinct;
    for (const auto& [index, city] : cityOfIndex) distinct.insert(city);
    EXPECT_EQ(cityOfIndex.size(), 7u);
    EXPECT_EQ(distinct.size(), 7u);
    // Competition stages 901..907 end in the city number 1..7.
    for (const auto& [id, c] : courses) {
        if (IsCompetition(id)) {
            EXPECT_EQ(SplitName(c.name).first, cityOfIndex[id % 10 - 1]) << "stage " << id;
        }
    }
}

// (Each tier's time to beat is the development pilot's clean time with a margin that shrinks
// with difficulty; the pilot's own test drives every stage against it.)
TEST(StageDefinitionFiles, HarderTiersHaveMoreAndTighterCones) {
    const std::map<int, Course> courses = LoadAllCourses();
    for (int city = 0; city < 7; ++city) {
        for (int tier = 2; tier <= 3; ++tier) {
            const auto easier = courses.find(city * 100 + tier - 1);
            const auto harder = courses.find(city * 100 + tier);
            ASSERT_NE(easier, courses.end());
            ASSERT_NE(harder, courses.end());
            const Course& e = easier->second;
            const Course& h = harder->second;
            EXPECT_GT(h.cones.size(), e.cones.size()) << h.name;
            EXPECT_LT(h.MeanConeGap(), e.MeanConeGap()) << h.name;
        }
    }
}

// ---------------------------------------------------------------- skid marks

std::vector<fs::path> SkidMarkFiles() {
    std::vector<fs::path> files;
    if (fs::is_directory(kSkidMarkFolder))
        for (const fs::directory_entry& file : fs::directory_iterator(kSkidMarkFolder)) files.push_back(file.path());
    std::ranges::sort(files);
    return files;
}

// Skid marks belong to every stage whose id name their name contains; each must have one owner.
TEST(SkidMarkFiles, EachFileBelongsToExactlyOneQuickStage) {
    const std::vector<fs::path> files = SkidMarkFiles();
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        EXPECT_EQ(file.extension(), ".json") << file;
        const std::string stem = file.stem().string();
        std::vector<int> owners;
        for (const StageIdEntry& entry : kStageIds)
            if (stem.find(entry.name) != std::string::npos) owners.push_back(entry.id);
        ASSERT_EQ(owners.size(), 1u) << file;
        EXPECT_TRUE(IsQuick(owners.front())) << file;
    }
}

TEST(SkidMarkFiles, EveryQuickStageHasReadableSkidMarksAlongItsCourse) {
    const std::vector<fs::path> files = SkidMarkFiles();
    for (const StageIdEntry& entry : kStageIds) {
        if (!IsQuick(entry.id)) continue;
        std::string failure;
        const std::optional<Course> course = LoadCourse(entry, failure);
        ASSERT_TRUE(course.has_value()) << failure;
        const std::vector<Ground> path = course->Path();
        int owned = 0;
        for (const fs::path& file : files) {
            if (file.stem().string().find(entry.name) == std::string::npos) continue;
            ++owned;
            const std::optional<json> mark = ReadJson(file);
            ASSERT_TRUE(mark.has_value()) << file << " is not JSON";
            ASSERT_TRUE(mark->is_object() && mark->contains("position") && (*mark)["position"].is_array()) << file;
            const json& points = (*mark)["position"];
            EXPECT_GE(points.size(), 2u) << file;
            for (std::size_t i = 0; i < points.size(); ++i) {
                ASSERT_TRUE(IsTriple(points[i])) << file << " point " << i;
                const double y = points[i]["y"].get<double>();
                EXPECT_TRUE(y > 0.0 && y <= kSkidMarkMaxHeight) << file << " point " << i;
                const Ground p{points[i]["x"].get<double>(), points[i]["z"].get<double>()};
                double nearest = std::numeric_limits<double>::infinity();
                for (std::size_t s = 1; s < path.size(); ++s)
                    nearest = std::min(nearest, PointSegmentDistance(p, path[s - 1], path[s]));
                EXPECT_LE(nearest, kSkidMarkReach) << file << " point " << i;
            }
        }
        EXPECT_GE(owned, 1) << entry.name << " has no skid marks";
    }
}

}  // namespace

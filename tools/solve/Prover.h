#pragma once

#include "solve/Search.h"
#include "solve/Verdict.h"

#include <set>

namespace solve {

/// Keeps the stored routes of a course: `<course>.txt`, which wins unhurt and forgives being early or late,
/// and
/// `<course>_<task id>.txt` for tasks that this one leaves open. What is stored and still works is left
/// alone.
class Prover {
public:
    Prover(std::filesystem::path appFolder, std::filesystem::path routesFolder, Course course, int maxEffort);

    /// Says what it does on standard output. False when something is left unproven.
    bool prove();

private:
    bool proveWin();
    bool proveTask(const game::TaskRecord& task);
    bool isForgiving(const Route& route) const;
    Route search(Route route, const std::vector<game::TaskRecord>& tasks,
                 const Search::Settings& settings) const;
    Route load(const std::string& name) const;
    void store(const std::string& name, const Route& route, const Verdict& verdict);

    std::filesystem::path _appFolder;
    std::filesystem::path _routesFolder;
    Course _course;
    int _maxEffort;
    std::vector<game::TaskRecord> _tasks;
    std::set<std::string> _tasksDone;
};

}  // namespace solve

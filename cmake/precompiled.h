// Only headers from outside the project: they never change, so this is compiled once.
#include <algorithm>
#include <any>
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <unordered_map>
#include <variant>
#include <vector>

#include <QtCore>
#include <QtWidgets>

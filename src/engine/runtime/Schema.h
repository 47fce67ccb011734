#pragma once

#include "engine/runtime/Json.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// One place where a document breaks its schema, as "params/common/chest/price" and
/// "must be at least 0, not -5".
struct SchemaBreach {
    std::string path;
    std::string cause;

    std::string text() const { return path.empty() ? cause : path + ": " + cause; }
};

/// Answers for the kinds of name that the document does not declare itself: pictures of an atlas,
/// animation files, object types known to code.
using NameLookup = std::function<bool(const std::string& kind, const std::string& name)>;

class SchemaCheck;

/// The declared form of a JSON value: its type, its range, which keys it must have, and the names it
/// declares or refers to. A schema is a value, built once as a table and shared by copies.
///
///     Schema::object({{"price", Schema::integer().atLeast(0)},
///                     {"icon", Schema::text().refersTo("menu picture"), Schema::OPTIONAL}})
///
/// Null counts as absent. Numbers must be finite and within ±`LIMIT`, so that no arithmetic on them
/// overflows; an object has only the keys it declares unless it is `open()`.
class Schema {
public:
    enum Presence { REQUIRED, OPTIONAL };
    struct Key;
    /// What a schema holds; only the checker reads it.
    struct Form;
    using Rule = std::function<void(const Json& value, SchemaCheck& check)>;

    static constexpr double LIMIT = 1e9;

    static Schema number();
    /// A number without a fraction.
    static Schema integer();
    static Schema text();
    static Schema flag();
    /// Anything, unchecked.
    static Schema any();
    static Schema object(std::vector<Key> keys);
    /// An object whose keys are free and whose values all have one form.
    static Schema mapOf(Schema value);
    static Schema listOf(Schema item);
    /// The first of the forms whose type fits; a value of none of their types breaks it.
    static Schema either(std::vector<Schema> forms);

    /// Numbers: the least or greatest value, inclusive, or a bound that the value must exceed.
    Schema atLeast(double least) const;
    Schema atMost(double most) const;
    Schema above(double bound) const;
    Schema positive() const { return above(0); }
    Schema notNegative() const { return atLeast(0); }
    /// Texts: one of these. Texts, lists and objects: not empty.
    Schema oneOf(std::vector<std::string> texts) const;
    Schema nonEmpty() const;
    /// Lists: how many items.
    Schema sized(std::size_t least, std::size_t most) const;
    /// Objects: keys besides the declared ones are allowed, and not checked.
    Schema open() const;

    /// The keys of an object or map, or a text itself, are names of `kind`, which others may refer to.
    Schema declares(std::string kind) const;
    /// A text, or every key of an object or map, must be a name of `kind`: one that the document
    /// declares, or one that the lookup knows.
    Schema refersTo(std::string kind) const;
    /// A rule in code, for what a form cannot say: a sum, a name that depends on a sibling. Runs only
    /// on a value whose form holds.
    Schema rule(Rule rule) const;

    /// Every breach: those of form in document order, then the names that resolve to nothing. None when
    /// the value holds.
    std::vector<SchemaBreach> check(const Json& value, const NameLookup& lookup = {}) const;

private:
    friend class SchemaCheck;

    explicit Schema(std::shared_ptr<const Form> form) : _form(std::move(form)) {}
    Schema with(const std::function<void(Form&)>& change) const;

    std::shared_ptr<const Form> _form;
};

struct Schema::Key {
    std::string name;
    Schema schema;
    Presence presence = REQUIRED;
};

/// What a `Schema::rule` sees: the place of its value, and ways to report on it.
class SchemaCheck {
public:
    /// The value at this place breaks a rule.
    void fail(const std::string& cause);
    /// A member or item of the value, by key or index, breaks a rule.
    void failAt(const std::string& member, const std::string& cause);
    /// `name`, found at the member `member` of this value (or the value itself when empty), must be a
    /// name of `kind`. Checked once the whole document is read.
    void refer(const std::string& kind, const std::string& name, const std::string& member = {});
    /// Checks a member or the value itself against another schema, at its place.
    void checkAs(const Schema& schema, const Json& value, const std::string& member = {});

    const std::string& path() const { return _path; }

private:
    friend class Schema;
    struct Document;

    SchemaCheck(Document& document, std::string path) : _document(document), _path(std::move(path)) {}
    SchemaCheck at(const std::string& member) const;
    void visit(const Schema::Form& form, const Json& value);
    void visitObject(const Schema::Form& form, const Json& value);
    void visitList(const Schema::Form& form, const Json& value);
    bool fits(const Schema::Form& form, const Json& value) const;

    Document& _document;
    std::string _path;
};

}  // namespace engine

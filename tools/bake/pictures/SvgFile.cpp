/*
 * Reads an SVG file through GLib's markup parser and writes its content out again, gathering ids,
 * references and includes with their lines on the way. The parser calls a Reader back in document
 * order; its depth, count of open defs and current tag line give each event its context. Parsing
 * goes on after a broken rule, and Read throws the first fault once the parser is freed.
 */
#include "bake/pictures/SvgFile.h"

#include <glib.h>
#include <optional>
#include <sstream>

namespace bake {
namespace {

// The parser hands over text and attribute values decoded, so they must be escaped again before
// they go back into markup. GLib allocates the result, which has to be freed here.
std::string Escaped(std::string_view text)
{
    gchar* escaped = g_markup_escape_text(text.data(), static_cast<gssize>(text.size()));
    std::string result = escaped;
    g_free(escaped);
    return result;
}

// Receives GLib's parser events. These come through C, so a fault is kept for later rather than thrown.
struct Reader {
    SvgFile svg;
    GMarkupParseContext* parser = nullptr;
    int depth = 0;
    // A count rather than a flag, so that the end of a nested defs element does not end the outer
    // one.
    int openDefs = 0;
    int tagLine = 1;
    std::optional<SourceError> fault;

    int Line() const
    {
        int line = 0;
        g_markup_parse_context_get_position(parser, &line, nullptr);
        return line;
    }

    void Fail(const std::string& reason)
    {
        if (!fault)
            fault.emplace(Place{svg.path, tagLine}, reason);
    }

    void Note(std::vector<SvgFile::Mention>& list, const std::string& name) const
    {
        list.push_back({name, tagLine, openDefs > 0});
    }

    void Emit(const std::string& markup)
    {
        svg.body += markup;
        if (openDefs > 0)
            svg.defs += markup;
    }

    void NoteNames(const std::string& attribute, const std::string& value)
    {
        if (attribute == "id")
            Note(svg.ids, value);
        else if (attribute == "href" && value.starts_with('#'))
            Note(svg.references, value.substr(1));
        else if (attribute.ends_with("href"))
            Fail("a link must have the form href=\"#id\"");

        constexpr std::string_view kUrl = "url(#";
        // One value can hold several: fill:url(#a);mask:url(#b) notes both a and b. Without a
        // closing bracket the name runs to the value's end.
        for (size_t at = value.find(kUrl); at != std::string::npos; at = value.find(kUrl, at)) {
            at += kUrl.size();
            Note(svg.references, value.substr(at, value.find(')', at) - at));
        }
    }

    void Open(const std::string& element, const gchar** names, const gchar** values)
    {
        // The map sorts attributes by name, so their order in the source does not reach the
        // output.
        std::map<std::string, std::string> attributes;
        for (; *names; ++names, ++values) {
            if (!attributes.emplace(*names, *values).second)
                Fail(std::string("the attribute ") + *names + " is given twice");
        }
        if (depth++ == 0) {
            if (element != "svg")
                Fail("the outermost element must be <svg>");
            // The root's tag stays out of the body, and its attributes bypass NoteNames, so an id
            // there is not recorded.
            svg.rootAttributes = attributes;
            return;
        }
        // Counted before the tag is emitted, while Close emits before it counts down, so that defs
        // also gets the element's own opening and closing tags.
        openDefs += element == "defs";
        std::string tag = "<" + element;
        for (const auto& [name, value] : attributes) {
            NoteNames(name, value);
            tag += XmlAttribute(name, value);
        }
        Emit(tag + ">");
    }

    void Close(const std::string& element)
    {
        if (--depth > 0)
            Emit("</" + element + ">");
        openDefs -= element == "defs";
    }

    // The parser reports text, even none, as the next tag begins: that is where the tag's line is known.
    void Text(std::string_view text)
    {
        tagLine = Line();
        Emit(Escaped(text));
    }

    // Comments, processing instructions and the doctype arrive here too and are left out of the
    // body. Only CDATA goes into it, exactly as written.
    void Other(const std::string& markup)
    {
        if (markup.starts_with("<![CDATA["))
            Emit(markup);
        // With the end mark cut off, the second word is the bare file name. It ends at the first
        // space.
        std::istringstream words(markup.substr(0, markup.rfind("?>")));
        std::string keyword, file;
        if (words >> keyword >> file && keyword == "<?include")
            Note(svg.includes, file);
    }
};

constexpr GMarkupParser kEvents{
    [](GMarkupParseContext*, const gchar* element, const gchar** names, const gchar** values, gpointer reader,
       GError**) { static_cast<Reader*>(reader)->Open(element, names, values); },
    [](GMarkupParseContext*, const gchar* element, gpointer reader, GError**) {
        static_cast<Reader*>(reader)->Close(element);
    },
    [](GMarkupParseContext*, const gchar* text, gsize size, gpointer reader, GError**) {
        static_cast<Reader*>(reader)->Text({text, size});
    },
    [](GMarkupParseContext*, const gchar* text, gsize size, gpointer reader, GError**) {
        static_cast<Reader*>(reader)->Other({text, size});
    },
    nullptr,
};

} // namespace

SvgFile SvgFile::Read(const Path& file)
{
    const std::string text = ReadFile(file);
    Reader reader;
    reader.svg.path = file;
    reader.parser = g_markup_parse_context_new(&kEvents, G_MARKUP_DEFAULT_FLAGS, &reader, nullptr);
    GError* error = nullptr;
    // The second call runs only if the first succeeded, so the error is set at most once. The line
    // must be asked for before the parser is freed.
    if (!g_markup_parse_context_parse(reader.parser, text.data(), static_cast<gssize>(text.size()), &error) ||
        !g_markup_parse_context_end_parse(reader.parser, &error)) {
        reader.tagLine = reader.Line();
        reader.Fail(error->message);
        g_error_free(error);
    }
    g_markup_parse_context_free(reader.parser);
    if (reader.fault)
        throw *reader.fault;
    return reader.svg;
}

// The leading space lets results be strung together straight after a tag's name.
std::string XmlAttribute(const std::string& name, const std::string& value)
{
    return " " + name + "=\"" + Escaped(value) + "\"";
}

} // namespace bake

/*
 * Builds a bash completion script out of the CLI11 option tree. Describe boils each visible
 * subcommand down to word lists, and WriteCase prints those lists as one branch of a shell case,
 * with a last branch for the program itself. When run, the generated function finds the subcommand
 * among the words before the cursor, loads its lists, and picks the suggestions by the previous
 * and the current word.
 */
#include "tools/tarvo/bash_completion.h"

#include <sstream>
#include <vector>

namespace tarvo::tool {
namespace {

// What completion needs to know of one command: the words its options are spelled with,
// those that take a value (apart: file names or no suggestion), and whether it reads files.
struct CompletedCommand {
  std::string name;
  std::vector<std::string> options;
  std::vector<std::string> file_options;
  std::vector<std::string> other_valued_options;
  bool takes_files = false;
};

// Compares only the start of the type name, since CLI11 appends the text of validators to it:
// "INT:INT in [1 - 5]" still counts as a number.
bool ReadsNumber(const CLI::Option& option) {
  const std::string type = option.get_type_name();
  for (const char* number : {"INT", "UINT", "FLOAT", "NUMBER"})
    if (type.rfind(number, 0) == 0) return true;
  return false;
}

CompletedCommand Describe(const CLI::App& command) {
  CompletedCommand described{command.get_name(), {}, {}, {}, false};
  for (const CLI::Option* option : command.get_options()) {
    if (option->get_group().empty()) continue;  // hidden
    // An option with neither a short nor a long name is positional: it has no spelling to suggest,
    // and its values are completed as file names.
    if (!option->nonpositional()) {
      described.takes_files = true;
      continue;
    }
    std::vector<std::string> spellings;
    for (const std::string& name : option->get_snames()) spellings.push_back("-" + name);
    for (const std::string& name : option->get_lnames()) spellings.push_back("--" + name);
    // The script compares the previous word literally, so each spelling is listed: "-o,--output"
    // with a text value puts both "-o" and "--output" in options and in file_options.
    for (const std::string& spelling : spellings) {
      described.options.push_back(spelling);
      if (option->get_expected_max() == 0) continue;  // a flag
      (ReadsNumber(*option) ? described.other_valued_options : described.file_options)
          .push_back(spelling);
    }
  }
  return described;
}

std::string Joined(const std::vector<std::string>& words, const std::string& separator) {
  std::string joined;
  // The separator goes in front of a word only once something is joined: "decode" and "sky" with
  // "|" give "decode|sky", and no words give an empty string.
  for (const std::string& word : words) joined += (joined.empty() ? "" : separator) + word;
  return joined;
}

std::string Words(const std::vector<std::string>& words) {
  return Joined(words, " ");
}

// The label is printed as a shell pattern, so the empty command has to be passed as two quote
// characters. Each branch sets all five variables that the tests after the case read.
void WriteCase(std::ostream& out, const std::string& label, const CompletedCommand& command,
               const std::vector<std::string>& subcommands) {
  out << "    " << label << ")\n"
      << "      options=\"" << Words(command.options) << "\"\n"
      << "      file_options=\"" << Words(command.file_options) << "\"\n"
      << "      other_valued_options=\"" << Words(command.other_valued_options) << "\"\n"
      << "      words=\"" << Words(subcommands) << "\"\n"
      << "      takes_files=" << (command.takes_files ? 1 : 0) << " ;;\n";
}

}  // namespace

std::string BashCompletionScript(const CLI::App& app) {
  const std::string program = app.get_name();
  std::vector<CompletedCommand> commands;
  std::vector<std::string> names;
  // The filter that accepts everything is needed: without one, CLI11 returns just the subcommands
  // found by a parse, and RunTarvo asks for the script before parsing.
  for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) {
    if (command->get_group().empty()) continue;  // hidden
    commands.push_back(Describe(*command));
    names.push_back(command->get_name());
  }

  std::ostringstream out;
  // The slice leaves out the program name and the word being completed: in "tarvo decode x" with
  // the cursor on "x", COMP_CWORD is 2 and only "decode" is looked at.
  out << "# bash completion for " << program << ", made by the program from its own options.\n"
      << "_" << program << "() {\n"
      << "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
      << "  local command=\"\" word\n"
      << "  for word in \"${COMP_WORDS[@]:1:COMP_CWORD - 1}\"; do\n"
      << "    case $word in\n"
      << "      " << (names.empty() ? "\"\"" : Joined(names, "|")) << ") command=$word; break ;;\n"
      << "    esac\n"
      << "  done\n"
      << "  local options file_options other_valued_options words takes_files\n"
      << "  case $command in\n";
  for (const CompletedCommand& command : commands) WriteCase(out, command.name, command, {});
  WriteCase(out, "\"\"", Describe(app), names);
  // The order of these tests matters: a word after an option with a value is that value, even when
  // it starts with a dash. The -n test on prev keeps an empty word from matching the two spaces
  // that an empty list leaves between the quotes.
  out << "  esac\n"
      << "  COMPREPLY=()\n"
      << "  if [[ -n $prev && \" $file_options \" == *\" $prev \"* ]]; then\n"
      << "    mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")\n"
      << "  elif [[ -n $prev && \" $other_valued_options \" == *\" $prev \"* ]]; then\n"
      << "    return 0\n"
      << "  elif [[ $cur == -* || ( -n $command && $takes_files == 0 ) ]]; then\n"
      << "    mapfile -t COMPREPLY < <(compgen -W \"$options\" -- \"$cur\")\n"
      << "  elif [[ -z $command ]]; then\n"
      << "    mapfile -t COMPREPLY < <(compgen -W \"$words\" -- \"$cur\")\n"
      << "  else\n"
      << "    mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")\n"
      << "  fi\n"
      << "}\n"
      << "complete -o filenames -F _" << program << " " << program << "\n";
  return out.str();
}

}  // namespace tarvo::tool

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>VORNE</name>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>&amp;Cadastros</source>
        <translation>&amp;Registros</translation>
    </message>
    <message>
        <source>&amp;Conhecimentos de frete (CTRC)...</source>
        <translation>&amp;Conocimientos de flete (CTRC)...</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>&amp;Fretes</source>
        <translation>&amp;Fletes</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Grabar</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Sistema</source>
        <translation>&amp;Sistema</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualizar</translation>
    </message>
    <message>
        <source>A Vista      </source>
        <translation>Al Contado</translation>
    </message>
    <message>
        <source>A&amp;diciona</source>
        <translation>A&amp;gregar</translation>
    </message>
    <message>
        <source>Acréscimo</source>
        <translation>Recargo</translation>
    </message>
    <message>
        <source>Ad&amp;iciona</source>
        <translation>Agre&amp;gar</translation>
    </message>
    <message>
        <source>Adic&amp;iona</source>
        <translation>Agre&amp;gar</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <source>Cheque-Pré</source>
        <translation>Cheque Diferido</translation>
    </message>
    <message>
        <source>Condição</source>
        <translation>Condición</translation>
    </message>
    <message>
        <source>Condição Pagto</source>
        <translation>Condición de Pago</translation>
    </message>
    <message>
        <source>Condições Pagamento</source>
        <translation>Condiciones de Pago</translation>
    </message>
    <message>
        <source>Condições de pagamento</source>
        <translation>Condiciones de pago</translation>
    </message>
    <message>
        <source>Condições de pagamento (janela não modal)</source>
        <translation>Condiciones de pago (ventana no modal)</translation>
    </message>
    <message>
        <source>Configurar &amp;impressão...</source>
        <translation>Configurar &amp;impresión...</translation>
    </message>
    <message>
        <source>Conta Corrente Carreteiro</source>
        <translation>Cuenta Corriente Transportista</translation>
    </message>
    <message>
        <source>Conta Corrente Cooperado</source>
        <translation>Cuenta Corriente Cooperado</translation>
    </message>
    <message>
        <source>Conta Corrente Representante</source>
        <translation>Cuenta Corriente Representante</translation>
    </message>
    <message>
        <source>Cooperativa</source>
        <translation>Cooperativa</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Detalhe Grupos Permitidos</source>
        <translation>Detalle de Grupos Permitidos</translation>
    </message>
    <message>
        <source>Detalhes Condição Pagamento</source>
        <translation>Detalles Condición de Pago</translation>
    </message>
    <message>
        <source>Detalhes Parcela</source>
        <translation>Detalles de la Cuota</translation>
    </message>
    <message>
        <source>Dia Fixo Conforme Período Faturamento</source>
        <translation>Día Fijo según Período de Facturación</translation>
    </message>
    <message>
        <source>Dia da Semana</source>
        <translation>Día de la Semana</translation>
    </message>
    <message>
        <source>Dia do Mês</source>
        <translation>Día del Mes</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>E&amp;xclui</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Entidade</source>
        <translation>Entidad</translation>
    </message>
    <message>
        <source>Entidades Permitidas</source>
        <translation>Entidades Permitidas</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Especie de Cobro</translation>
    </message>
    <message>
        <source>Espécies de cobrança (exemplo do framework)</source>
        <translation>Especies de cobro (ejemplo del framework)</translation>
    </message>
    <message>
        <source>Exc&amp;lui</source>
        <translation>Elimi&amp;nar</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Elimina el registro actual</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>Folha Pgto</source>
        <translation>Planilla de Pago</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Graba e inserta un nuevo registro</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime el informe de verificación</translation>
    </message>
    <message>
        <source>Limite de dias</source>
        <translation>Límite de días</translation>
    </message>
    <message>
        <source>M&amp;odifica</source>
        <translation>M&amp;odificar</translation>
    </message>
    <message>
        <source>Modi&amp;fica</source>
        <translation>Modi&amp;ficar</translation>
    </message>
    <message>
        <source>Mês Atual</source>
        <translation>Mes Actual</translation>
    </message>
    <message>
        <source>Parcelas</source>
        <translation>Cuotas</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Permite vencimento programado</source>
        <translation>Permite vencimiento programado</translation>
    </message>
    <message>
        <source>Pesquisa espécie de cobrança (F3)</source>
        <translation>Busca especie de cobro (F3)</translation>
    </message>
    <message>
        <source>Pesquisa tipo de entidade (F3)</source>
        <translation>Busca tipo de entidad (F3)</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Próximo Mês</source>
        <translation>Próximo Mes</translation>
    </message>
    <message>
        <source>Página de alinhamento — formulário Ostrevin</source>
        <translation>Página de alineación — formulario Ostrevin</translation>
    </message>
    <message>
        <source>Página de alinhamento — formulário Quelmar</source>
        <translation>Página de alineación — formulario Quelmar</translation>
    </message>
    <message>
        <source>Quarta-Feira</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Quinta-Feira</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Sai&amp;r</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>Segunda-Feira</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Sem Pagamento</source>
        <translation>Sin Pago</translation>
    </message>
    <message>
        <source>Sexta-Feira</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Terça-Feira</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Total Percentual:</source>
        <translation>Porcentaje Total:</translation>
    </message>
    <message>
        <source>Título         </source>
        <translation>Título</translation>
    </message>
    <message>
        <source>VORNE ERP — host de referência</source>
        <translation>VORNE ERP — host de referencia</translation>
    </message>
    <message>
        <source>Variável</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>À Prazo</source>
        <translation>A Plazo</translation>
    </message>
    <message>
        <source>À Vista</source>
        <translation>Al Contado</translation>
    </message>
</context>
</TS>
